// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_harness.h"

#include <QCheckBox>
#include <QTest>

using namespace tarrowby;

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
    harness.clock.set(at(2026, 7, 5, 23, 59, 58), 997);
    harness.storeSettings(
        harness.storedRecord({{QStringLiteral("StartDate"), QStringLiteral("July 10, 2026")}}));
    QelForm& window = harness.start();
    QCOMPARE(window.windowTitle(), QStringLiteral("5 Days To Go!"));
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{5, true}}));

    QVERIFY(harness.nextSecond()); // 23:59:59
    QCOMPARE(harness.launcherBadge.badges.size(), 1);
    QVERIFY(harness.nextSecond()); // midnight
    QCOMPARE(window.windowTitle(), QStringLiteral("4 Days To Go!"));
    QVERIFY(harness.nextSecond());
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{5, true}, {4, true}}));
}

void QelFormBadgeTest::applyingUnitsUpdatesTheDock()
{
    // 23 hours to go: a day by the calendar with days alone, no day at all with hours shown.
    QelFormHarness harness;
    harness.clock.set(at(2026, 7, 5, 13, 0, 0), 997);
    harness.storeSettings(harness.storedRecord());
    harness.start();
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{1, true}}));

    harness.check("ShowHoursCheck")->setChecked(true);
    harness.window().buttonClicked(0);
    QCOMPARE(harness.window().windowTitle(), QStringLiteral("23 Hours To Go!"));
    QCOMPARE(harness.launcherBadge.badges, (QList<CountBadge>{{1, true}, {0, false}}));
}

void QelFormBadgeTest::copyUnderAnotherNameLeavesTheDockAlone()
{
    QelFormHarness harness;
    harness.settingsSection = QStringLiteral("holiday");
    harness.start();
    QVERIFY(harness.window().windowTitle().contains(QLatin1String("Days")));
    QVERIFY(harness.nextSecond());
    QVERIFY(harness.launcherBadge.badges.isEmpty());
    harness.window().askForAttention();
    QVERIFY(!harness.launcherBadge.urgent);
}

void QelFormBadgeTest::attentionLastsUntilTheWindowIsRestored()
{
    QelFormHarness harness;
    QelForm& window = harness.start();
    window.showMinimisedAtStart();
    QTRY_VERIFY(window.isMinimized());

    window.askForAttention();
    QVERIFY(harness.launcherBadge.urgent);
    QVERIFY(harness.nextSecond());
    QVERIFY(harness.launcherBadge.urgent);

    window.showNormal();
    QTRY_VERIFY(!harness.launcherBadge.urgent);
}

QTEST_MAIN(QelFormBadgeTest)
#include "qel_form_badge_test.moc"
