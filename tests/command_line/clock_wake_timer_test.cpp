// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line/clock_wake_timer.h"
#include "support/fake_clock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tarrowby;

class ClockWakeTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void wakesOnlyOnceTheClockIsThere();
    void longSleepsLookAgainEachHour_data();
    void longSleepsLookAgainEachHour();
};

void ClockWakeTimerTest::wakesOnlyOnceTheClockIsThere()
{
    FakeClock clock(at(2026, 7, 5, 12, 0, 0));
    ClockWakeTimer wake(clock);
    QSignalSpy woke(&wake, &WakeTimer::woke);
    auto* timer = wake.findChild<QTimer*>();
    QVERIFY(timer);
    QSignalSpy fired(timer, &QTimer::timeout);

    wake.wakeAt(clock.localMilliseconds() + 3);
    // The timer fires again and again while the clock stands still short of the moment.
    QTRY_VERIFY(fired.count() >= 3);
    QCOMPARE(woke.count(), 0);

    clock.advanceMilliseconds(3);
    QTRY_COMPARE(woke.count(), 1);
    QVERIFY(!timer->isActive());

    // A new wake replaces the one before; a stopped one never comes.
    wake.wakeAt(clock.localMilliseconds() + 1000);
    wake.wakeAt(clock.localMilliseconds());
    QTRY_COMPARE(woke.count(), 2);
    wake.wakeAt(clock.localMilliseconds());
    wake.stop();
    QVERIFY(!timer->isActive());
    QCOMPARE(woke.count(), 2);
}

void ClockWakeTimerTest::longSleepsLookAgainEachHour_data()
{
    QTest::addColumn<qint64>("shift"); // how far the clock moved when the timer fired
    QTest::addColumn<bool>("wakes");
    QTest::newRow("an hour on: sleeps again") << qint64(3600 * 1000) << false;
    QTest::newRow("at the moment") << qint64(10 * 3600 * 1000) << true;
    QTest::newRow("set back a minute") << qint64(-60 * 1000) << true;
}

void ClockWakeTimerTest::longSleepsLookAgainEachHour()
{
    QFETCH(qint64, shift);
    QFETCH(bool, wakes);

    FakeClock clock(at(2026, 7, 5, 12, 0, 0));
    ClockWakeTimer wake(clock);
    QSignalSpy woke(&wake, &WakeTimer::woke);
    auto* timer = wake.findChild<QTimer*>();
    QVERIFY(timer);

    wake.wakeAt(clock.localMilliseconds() + 10 * 3600 * 1000);
    QCOMPARE(timer->interval(),
             int(ClockWakeTimer::LongestSleepMilliseconds) + ClockWakeTimer::MarginMilliseconds);
    // Fired now, as after the hour: the timer asks the clock where it stands.
    clock.advanceMilliseconds(shift);
    timer->start(0);
    QTRY_VERIFY(wakes ? woke.count() == 1 : timer->interval() != 0);
    QCOMPARE(woke.count(), wakes ? 1 : 0);
    QCOMPARE(timer->isActive(), !wakes);
    if (!wakes) {
        QCOMPARE(timer->interval(), int(ClockWakeTimer::LongestSleepMilliseconds) +
                                        ClockWakeTimer::MarginMilliseconds);
    }
}

QTEST_GUILESS_MAIN(ClockWakeTimerTest)
#include "clock_wake_timer_test.moc"
