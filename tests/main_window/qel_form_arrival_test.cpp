// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_harness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tarrowby;

// The window's side of the event's arrival: which tick announces it, with what text, and that
// the countdown goes on. Which clock steps count as reaching it is EventArrival's own test.
class QelFormArrivalTest : public QObject
{
    Q_OBJECT

private slots:
    void announcesTheEventOnceAsItComes_data();
    void announcesTheEventOnceAsItComes();
    void eventPastAtStartIsNotAnnounced();
    void aNewDateIsAnnouncedWhenItComes();
};

void QelFormArrivalTest::announcesTheEventOnceAsItComes_data()
{
    QTest::addColumn<bool>("serviceThere");
    QTest::newRow("notification service") << true;
    // Offscreen there is no tray either: the fallback has nothing to show on, and says nothing.
    QTest::newRow("no service, no tray") << false;
}

void QelFormArrivalTest::announcesTheEventOnceAsItComes()
{
    QFETCH(bool, serviceThere);
    QelFormHarness harness;
    harness.notifier.delivers = serviceThere;
    // Two seconds after the clock's start.
    harness.storeSettings(harness.storedRecord({
        {QStringLiteral("StartDate"), QStringLiteral("July 5, 2026  12:00:02 PM")},
        {QStringLiteral("ShowHours"), QStringLiteral("1")},
        {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
        {QStringLiteral("ShowSeconds"), QStringLiteral("1")},
    }));
    QelForm& window = harness.start();
    QSignalSpy reached(&window, &QelForm::eventReached);

    QVERIFY(harness.nextSecond());
    QVERIFY(harness.notifier.shown().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("1 Second To Go!"));
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.notifier.shown().size(), 1);
    QCOMPARE(reached.count(), 1);
    QCOMPARE(harness.notifier.shown().first().summary, QStringLiteral("The event is here!"));
    QCOMPARE(harness.notifier.shown().first().body, QStringLiteral("July 5, 2026  12:00:02 PM"));

    // The countdown goes on as ever, and the moment stays announced once.
    QVERIFY(harness.nextSecond());
    QVERIFY(harness.nextSecond());
    QCOMPARE(window.windowTitle(), QStringLiteral("2 Seconds To Go!"));
    QCOMPARE(harness.notifier.shown().size(), 1);
    QCOMPARE(reached.count(), 1);
}

void QelFormArrivalTest::eventPastAtStartIsNotAnnounced()
{
    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord(
        {{QStringLiteral("StartDate"), QStringLiteral("July 5, 2026  11:59:59 AM")}}));
    harness.start();
    QVERIFY(harness.nextSecond());
    QVERIFY(harness.nextSecond());
    QVERIFY(harness.notifier.shown().isEmpty());
}

void QelFormArrivalTest::aNewDateIsAnnouncedWhenItComes()
{
    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord(
        {{QStringLiteral("StartDate"), QStringLiteral("July 5, 2026  12:00:01 PM")}}));
    harness.start();
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.notifier.shown().size(), 1);

    // OK on the same date announces nothing more; a new date is a new event.
    harness.button(0)->click();
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.notifier.shown().size(), 1);
    harness.DateField()->setText(QStringLiteral("July 5, 2026  12:00:04 PM"));
    harness.button(0)->click();
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.notifier.shown().size(), 1);
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.notifier.shown().size(), 2);
    QCOMPARE(harness.notifier.shown().last().body, QStringLiteral("July 5, 2026  12:00:04 PM"));
}

QTEST_MAIN(QelFormArrivalTest)
#include "qel_form_arrival_test.moc"
