// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_harness.h"

#include <QCheckBox>
#include <QDir>
#include <QSettings>
#include <QTest>

using namespace tarrowby;

// Tests of what the window tells the launcher: the list of CountBadge values sent through
// harness.launcherBadge, and its urgent flag.
class QelFormBadgeTest : public QObject
{
    Q_OBJECT

private slots:
    void dockIsToldTheDaysOnceADay();
    void applyingUnitsUpdatesTheDock();
    void copyUnderAnotherNameLeavesTheDockAlone();
    void attentionLastsUntilTheWindowIsRestored();
};

void QelFormBadgeTest::dockIsToldTheDaysOnceADay()
{
    QelFormHarness harness;
    // The clock starts two seconds before midnight, so two ticks later the day count drops. The
    // event is on July 10, five days ahead.
    harness.clock.set(at(2026, 7, 5, 23, 59, 58), 997);
    harness.storeSettings(
        harness.storedRecord({{QStringLiteral("StartDate"), QStringLiteral("July 10, 2026")}}));
    QelForm& window = harness.start();
    QCOMPARE(window.windowTitle(), QStringLiteral("5 Days To Go!"));
    // Starting the window sends exactly one badge.
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{5, true}}));

    QVERIFY(harness.nextSecond()); // 23:59:59
    // A tick that leaves the day count unchanged adds no badge.
    QCOMPARE(harness.launcherBadge.badges.size(), 1);
    QVERIFY(harness.nextSecond()); // midnight
    QCOMPARE(window.windowTitle(), QStringLiteral("4 Days To Go!"));
    QVERIFY(harness.nextSecond());
    // One tick after the title shows 4 days, the list holds exactly one more badge, so each count
    // is sent once.
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{5, true}, {4, true}}));
}

void QelFormBadgeTest::applyingUnitsUpdatesTheDock()
{
    // 23 hours to go: a day by the calendar with days alone, no day at all with hours shown.
    QelFormHarness harness;
    // 13:00 leaves 23 hours to the stored event. With days alone that reads as 1 day; with hours
    // shown it shows no whole day.
    harness.clock.set(at(2026, 7, 5, 13, 0, 0), 997);
    harness.storeSettings(harness.storedRecord());
    harness.start();
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{1, true}}));

    harness.check("ShowHoursCheck")->setChecked(true);
    // Applying the units sends a new badge at once, without waiting for a tick.
    harness.window().buttonClicked(0);
    QCOMPARE(harness.window().windowTitle(), QStringLiteral("23 Hours To Go!"));
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{1, true}, {0, false}}));
}

void QelFormBadgeTest::copyUnderAnotherNameLeavesTheDockAlone()
{
    // Even at its event.
    QelFormHarness harness;
    // The record is written by hand into holiday.conf under the settings folder, the file this
    // copy reads. The copy still announces its event, but never touches the badge or the urgent
    // flag.
    harness.settingsSection = QStringLiteral("holiday");
    harness.clock.set(at(2026, 7, 6, 11, 59, 59), 997);
    QSettings settings(
        QDir(harness.settingsFolder).filePath(QStringLiteral("Tarrowby/holiday.conf")),
        QSettings::IniFormat);
    const auto record = harness.storedRecord();
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    // It starts minimised, the same state in which the stored window, in the last test, asks for
    // attention.
    harness.start().showMinimisedAtStart();
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.notifier.shown().size(), 1);
    QVERIFY(harness.launcherBadge.badges.isEmpty());
    QVERIFY(!harness.launcherBadge.urgent);
}

void QelFormBadgeTest::attentionLastsUntilTheWindowIsRestored()
{
    // A second before the stored event, the window minimised as it starts.
    QelFormHarness harness;
    harness.clock.set(at(2026, 7, 6, 11, 59, 59), 997);
    harness.storeSettings(harness.storedRecord());
    QelForm& window = harness.start();
    window.showMinimisedAtStart();
    // Minimising takes effect asynchronously, hence QTRY_VERIFY.
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(!harness.launcherBadge.urgent);

    QVERIFY(harness.nextSecond());
    // The event's arrival raises the urgent flag, and it stays raised across later ticks while the
    // window is minimised.
    QVERIFY(harness.launcherBadge.urgent);
    QVERIFY(harness.nextSecond());
    QVERIFY(harness.launcherBadge.urgent);

    window.showNormal();
    // Restoring the window clears the flag, once the window's state change has been processed.
    QTRY_VERIFY(!harness.launcherBadge.urgent);
}

QTEST_MAIN(QelFormBadgeTest)
#include "qel_form_badge_test.moc"
