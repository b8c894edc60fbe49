// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/count_badge.h"
#include "countdown/countdown_text.h"
#include "support/fake_clock.h"

#include <QTest>

using namespace tarrowby;

// Checks that the launcher badge agrees with the countdown title and that only one settings
// section owns it. Each followsTheTitle row fills an EventRecord's date and unit switches, runs
// BreakDown against a fixed now, then asks CountBadgeFor for visibility and count. BreakDown has
// to run first, because both CountBadgeFor and CountdownText read the parts it leaves in the
// record. The metatype declaration lets DateValue travel through QTest data columns.
Q_DECLARE_METATYPE(tarrowby::DateValue)

class CountBadgeTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheTitle_data();
    void followsTheTitle();
    void ownedByTheProgramsOwnName_data();
    void ownedByTheProgramsOwnName();
};

void CountBadgeTest::followsTheTitle_data()
{
    QTest::addColumn<DateValue>("now");
    QTest::addColumn<DateValue>("event");
    // Hours, minutes and seconds shown: 0 (days only), 1, 2 or 3 units.
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<qint64>("count");

    // Noon on the event day. With days only, any now on an earlier date counts the midnights
    // crossed, so 23:59:59 on the 5th still gives 5 (the 6th to the 10th).
    const DateValue event = at(2026, 7, 10, 12, 0, 0);
    QTest::newRow("days only, a second before midnight")
        << at(2026, 7, 5, 23, 59, 59) << event << 0 << true << qint64(5);
    // From midnight on the 6th, the midnights of the 7th, 8th, 9th and 10th remain, giving 4.
    QTest::newRow("days only, at midnight") << at(2026, 7, 6) << event << 0 << true << qint64(4);
    QTest::newRow("days only, half an hour away across midnight")
        << at(2026, 7, 5, 23, 45) << at(2026, 7, 6, 0, 15) << 0 << true << qint64(1);
    QTest::newRow("days only, later the same day")
        << at(2026, 7, 10, 0, 0, 1) << event << 0 << false << qint64(0);
    // With hours shown, the days come from the full span of 4 days, 12 hours and a second. The
    // count drops to 4 where days alone gave 5.
    QTest::newRow("hours shown, a day and more")
        << at(2026, 7, 5, 23, 59, 59) << event << 1 << true << qint64(4);
    // Only 23 hours apart: a day boundary is crossed, yet with hours shown the days part is 0, so
    // there is no badge.
    QTest::newRow("hours shown, under a day across midnight")
        << at(2026, 7, 5, 23, 0) << at(2026, 7, 6, 22, 0) << 1 << false << qint64(0);
    QTest::newRow("all shown, one second under a day")
        << at(2026, 7, 9, 12, 0, 1) << event << 3 << false << qint64(0);
    // Exactly 24 hours is the first span with all units shown that yields a day.
    QTest::newRow("all shown, exactly a day")
        << at(2026, 7, 9, 12) << event << 3 << true << qint64(1);
    QTest::newRow("at the event") << event << event << 3 << false << qint64(0);
    // A past event counts forward from the event: noon on the 10th to 9:00 on the 14th crosses
    // four midnights, and the badge stays visible.
    QTest::newRow("days only, days after a past event")
        << at(2026, 7, 14, 9, 0) << event << 0 << true << qint64(4);
    QTest::newRow("hours shown, hours after a past event")
        << at(2026, 7, 10, 18, 0) << event << 1 << false << qint64(0);
    // Ten years containing three leap days (2028, 2032 and 2036) give 3650 + 3 = 3653.
    QTest::newRow("years away") << at(2026, 7, 5) << at(2036, 7, 5) << 2 << true << qint64(3653);
}

void CountBadgeTest::followsTheTitle()
{
    QFETCH(DateValue, now);
    QFETCH(DateValue, event);
    QFETCH(int, units);
    QFETCH(bool, visible);
    QFETCH(qint64, count);

    EventRecord record;
    record.EventDate = event;
    record.ShowHours = units >= 1;
    record.ShowMinutes = units >= 2;
    record.ShowSeconds = units >= 3;
    BreakDown(record, now);
    const CountBadge badge = CountBadgeFor(record);

    QCOMPARE(badge.visible, visible);
    QCOMPARE(badge.count, count);
    // The badge holds exactly the days the title begins with, and nothing when it has none.
    const QString title = CountdownText(record);
    // Singular "Day" is used only at a count of one. The trailing space means further parts
    // follow, so count 5 expects the title to start with "5 Days ".
    const QString days = QString::number(count) + QLatin1String(count == 1 ? " Day " : " Days ");
    QCOMPARE(title.startsWith(days), visible);
    // startsWith alone would pass for a hidden badge whose title mentions days later on; contains
    // rules that out.
    QCOMPARE(title.contains(QLatin1String(" Day")), visible);
}

void CountBadgeTest::ownedByTheProgramsOwnName_data()
{
    QTest::addColumn<QString>("settingsSection");
    QTest::addColumn<bool>("owns");

    // Only an exact, case-sensitive match with the lower-case program name owns the badge. A
    // different case or a longer name sharing the prefix does not.
    QTest::newRow("the program's own name") << QStringLiteral("tarrowby") << true;
    QTest::newRow("a copy under another name") << QStringLiteral("holiday") << false;
    QTest::newRow("another letter case") << QStringLiteral("Tarrowby") << false;
    QTest::newRow("a name that merely begins alike") << QStringLiteral("tarrowby2") << false;
}

void CountBadgeTest::ownedByTheProgramsOwnName()
{
    QFETCH(QString, settingsSection);
    QFETCH(bool, owns);
    QCOMPARE(OwnsLauncherBadge(settingsSection), owns);
}

QTEST_GUILESS_MAIN(CountBadgeTest)
#include "count_badge_test.moc"
