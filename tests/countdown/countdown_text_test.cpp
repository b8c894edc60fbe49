// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/countdown_text.h"
#include "support/fake_clock.h"

#include <QTest>

using namespace tarrowby;

// Exercises the countdown arithmetic and its wording. BreakDown splits the span between a now and
// the record's event date into day, hour, minute and second parts, stored back in the EventRecord.
// CountdownText turns those parts and the Show flags into a phrase ending in "To Go!", and
// SignatureLine appends that phrase to a signature. The rows trace borrows between units, singular
// and plural words, past events and spans beyond 32-bit seconds. Parts of units switched off keep
// whatever an earlier call left, so only the leading parts enabled by the units column are
// compared.
Q_DECLARE_METATYPE(tarrowby::DateValue)

class CountdownTextTest : public QObject
{
    Q_OBJECT

private slots:
    void breakdown_data();
    void breakdown();
    void hiddenUnitsKeepEarlierParts();
    void text_data();
    void text();
    void signatureLine();
};

void CountdownTextTest::breakdown_data()
{
    QTest::addColumn<DateValue>("now");
    QTest::addColumn<DateValue>("event");
    QTest::addColumn<int>("units"); // 0 days only, 1 +hours, 2 +minutes, 3 +seconds
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QString>("text");

    // No midnight lies between 9:00 and 17:00, so the days part is 0. A zero part is dropped,
    // leaving only the suffix.
    QTest::newRow("same day, days only")
        << at(2026, 5, 1, 9) << at(2026, 5, 1, 17) << 0 << QList{0} << "To Go!";
    // From 15:30 on 12 December to midnight on 11 January: 19 midnights to the end of December
    // plus 11 in January make 30.
    QTest::newRow("thirty days") << at(2026, 12, 12, 15, 30) << at(2027, 1, 11) << 0 << QList{30}
                                 << "30 Days To Go!";
    // Days alone count calendar days, however few hours are left.
    QTest::newRow("days alone count midnights")
        << at(2026, 5, 1, 23, 59, 59) << at(2026, 5, 2) << 0 << QList{1} << "1 Day To Go!";
    // 10:59 to 11:00 the next day is 1 day and 1 minute. The 0 hours part is left out, while
    // seconds appear at 0 because they were chosen.
    QTest::newRow("one day, one minute, zero seconds")
        << at(2026, 5, 1, 10, 59) << at(2026, 5, 2, 11) << 3 << QList{1, 0, 1, 0}
        << "1 Day 1 Minute 0 Seconds To Go!";
    // Twenty minutes that cross midnight: day and hour are borrowed back to zero, so only minutes
    // appear.
    QTest::newRow("borrow over midnight") << at(2026, 5, 1, 23, 50) << at(2026, 5, 2, 0, 10) << 2
                                          << QList{0, 0, 20} << "20 Minutes To Go!";
    // A borrow that takes a part below zero carries on to the next larger unit.
    QTest::newRow("minute borrow reaches the hours")
        << at(2026, 5, 1, 10, 59) << at(2026, 5, 2, 10, 58) << 3 << QList{0, 23, 59, 0}
        << "23 Hours 59 Minutes 0 Seconds To Go!";
    // Thirty seconds short of a full day. The seconds borrow a minute, the minutes an hour and the
    // hours the day, giving 0 days and 23:59:30.
    QTest::newRow("second borrow reaches the hours")
        << at(2026, 5, 1, 10, 0, 30) << at(2026, 5, 2, 10) << 3 << QList{0, 23, 59, 30}
        << "23 Hours 59 Minutes 30 Seconds To Go!";
    // One second after midnight to two days later: the borrow runs through every unit, leaving 1
    // day and 23:59:59.
    QTest::newRow("second borrow reaches the days")
        << at(2026, 5, 1, 0, 0, 1) << at(2026, 5, 3) << 3 << QList{1, 23, 59, 59}
        << "1 Day 23 Hours 59 Minutes 59 Seconds To Go!";
    // With hours the last shown unit, hours count hour marks as days count midnights. 10:59 to
    // 12:01 crosses 11:00 and 12:00.
    QTest::newRow("hours alone count hour boundaries")
        << at(2026, 5, 1, 10, 59) << at(2026, 5, 1, 12, 1) << 1 << QList{0, 2} << "2 Hours To Go!";
    // A zero span leaves every part at 0, and only the chosen seconds are written.
    QTest::newRow("exactly at the event")
        << at(2026, 5, 1, 12) << at(2026, 5, 1, 12) << 3 << QList{0, 0, 0, 0} << "0 Seconds To Go!";
    QTest::newRow("singular units") << at(2026, 5, 1) << at(2026, 5, 2, 1, 1, 1) << 3
                                    << QList{1, 1, 1, 1} << "1 Day 1 Hour 1 Minute 1 Second To Go!";
    // Once the event has passed, the same breakdown counts the time since it.
    QTest::newRow("a day ago, days only")
        << at(2026, 5, 2, 12) << at(2026, 5, 1, 12) << 0 << QList{1} << "1 Day To Go!";
    // A day past with all units on: the zero hours and minutes drop out, the chosen seconds stay.
    QTest::newRow("a day ago, all units") << at(2026, 5, 2, 12) << at(2026, 5, 1, 12) << 3
                                          << QList{1, 0, 0, 0} << "1 Day 0 Seconds To Go!";
    // The event is 30 seconds before midnight and now is ten minutes after it. The span is 19
    // minutes and 30 seconds, borrowed as in the forward case.
    QTest::newRow("past, with borrows") << at(2026, 5, 2, 0, 10) << at(2026, 5, 1, 23, 50, 30) << 3
                                        << QList{0, 0, 19, 30} << "19 Minutes 30 Seconds To Go!";
    // More seconds than 32 bits hold; every part still exact.
    QTest::newRow("year 100 to 9999")
        << at(100, 1, 1) << at(9999, 12, 31, 23, 59, 59) << 3
        << QList{int(QDate(100, 1, 1).daysTo(QDate(9999, 12, 31))), 23, 59, 59}
        << "3615899 Days 23 Hours 59 Minutes 59 Seconds To Go!";
}

void CountdownTextTest::breakdown()
{
    QFETCH(DateValue, now);
    QFETCH(DateValue, event);
    QFETCH(int, units);
    QFETCH(QList<int>, parts);
    QFETCH(QString, text);

    EventRecord record;
    record.EventDate = event;
    record.ShowHours = units >= 1;
    record.ShowMinutes = units >= 2;
    record.ShowSeconds = units >= 3;
    BreakDown(record, now);

    const QList<int> all = {record.DaysLeft, record.HoursLeft, record.MinutesLeft,
                            record.SecondsLeft};
    // Only as many parts as the row lists are compared, since the parts of units switched off are
    // not worked out.
    QCOMPARE(all.mid(0, parts.size()), parts);
    QCOMPARE(CountdownText(record), text);

    // Shown parts add up to the time left, whichever way it runs.
    if (units == 3) {
        // DaysLeft is widened first because the year 100 to 9999 row holds over 3.6 million days,
        // whose seconds exceed 32 bits; the other products stay small.
        const qint64 total = qint64(record.DaysLeft) * 86400 + record.HoursLeft * 3600 +
                             record.MinutesLeft * 60 + record.SecondsLeft;
        // std::llabs lets the sum check hold for past events too, where now lies after the event.
        QCOMPARE(total, std::llabs(event.seconds - now.seconds));
    }
}

void CountdownTextTest::hiddenUnitsKeepEarlierParts()
{
    // A unit switched off is not worked out again; the text never shows it.
    EventRecord record;
    record.EventDate = at(2026, 5, 3, 4, 5, 6);
    // All units on from midnight on the 1st: the parts come out as 2 days, 4:05:06.
    record.ShowHours = record.ShowMinutes = record.ShowSeconds = 1;
    BreakDown(record, at(2026, 5, 1));
    record.ShowMinutes = record.ShowSeconds = 0;
    // A day later with only hours on, days and hours become 1 and 4. Minutes and seconds keep 5
    // and 6 from the first call.
    BreakDown(record, at(2026, 5, 2));
    QCOMPARE(record.MinutesLeft, 5);
    QCOMPARE(record.SecondsLeft, 6);
    QCOMPARE(CountdownText(record), QStringLiteral("1 Day 4 Hours To Go!"));
}

void CountdownTextTest::text_data()
{
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QString>("text");

    // Hours and minutes are switched on but their parts are zero, so both drop out.
    QTest::newRow("zero parts are left out") << QList{0, 0, 0, 0} << QList{1, 1, 0} << "To Go!";
    QTest::newRow("seconds always shown when chosen")
        << QList{2, 0, 0, 0} << QList{1, 1, 1} << "2 Days 0 Seconds To Go!";
    // A flag read from a hand-edited store is compared with 1: 2 does not show the unit.
    QTest::newRow("flag other than 1") << QList{0, 5, 6, 7} << QList{2, 2, 2} << "To Go!";
}

void CountdownTextTest::text()
{
    QFETCH(QList<int>, parts);
    QFETCH(QList<int>, flags);
    QFETCH(QString, text);

    EventRecord record;
    record.DaysLeft = parts[0];
    record.HoursLeft = parts[1];
    record.MinutesLeft = parts[2];
    record.SecondsLeft = parts[3];
    // The Show flags are qint16, so each int flag is cast, letting a value such as 2 reach
    // CountdownText unchanged.
    record.ShowHours = qint16(flags[0]);
    record.ShowMinutes = qint16(flags[1]);
    record.ShowSeconds = qint16(flags[2]);
    QCOMPARE(CountdownText(record), text);
}

void CountdownTextTest::signatureLine()
{
    // The countdown is added after a space, in parentheses.
    QCOMPARE(SignatureLine(QStringLiteral("I Can't Wait!"), QStringLiteral("To Go!")),
             QStringLiteral("I Can't Wait! (To Go!)"));
    // The countdown follows the signature's last line.
    QCOMPARE(SignatureLine(QStringLiteral("Ann\nCounting down"), QStringLiteral("1 Day To Go!")),
             QStringLiteral("Ann\nCounting down (1 Day To Go!)"));
}

QTEST_GUILESS_MAIN(CountdownTextTest)
#include "countdown_text_test.moc"
