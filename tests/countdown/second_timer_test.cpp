// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/second_timer.h"
#include "support/fake_clock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tarrowby;

class SecondTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void delayUntilNextSecond_data();
    void delayUntilNextSecond();
    void callsBackOncePerSecondOfTheClock();
    void clockSetBackIsANewSecond();
};

void SecondTimerTest::delayUntilNextSecond_data()
{
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("delay");
    // Every expected delay is the time to the next whole second plus this margin.
    const int margin = SecondTimer::MarginMilliseconds;
    // The delay is 1000 minus the milliseconds past the second, so 5001 gives 999 and an exact
    // second gives a full 1000.
    QTest::newRow("on the second") << qint64(5'000) << 1000 + margin;
    QTest::newRow("just after") << qint64(5'001) << 999 + margin;
    QTest::newRow("just before") << qint64(5'999) << 1 + margin;
    // The next second after -1250 is -1000, so the remainder counts from the lower second, giving
    // 250 and not 1250.
    QTest::newRow("before the zero day") << qint64(-1'250) << 250 + margin;
    // 250,000,000,000,123 leaves 123 past its second, so 877 remain, with no overflow at that
    // size.
    QTest::newRow("far in the future") << qint64(250'000'000'000'123) << 877 + margin;
}

void SecondTimerTest::delayUntilNextSecond()
{
    QFETCH(qint64, now);
    QFETCH(int, delay);
    QCOMPARE(SecondTimer::delayUntilNextSecond(now), delay);
}

void SecondTimerTest::callsBackOncePerSecondOfTheClock()
{
    FakeClock clock(at(2026, 7, 5, 12, 0, 0), 998);
    int calls = 0;
    QObject owner;
    SecondTimer timer(
        clock, [&] { ++calls; }, &owner);
    timer.start();
    // Found by its object name, so renaming the inner timer breaks this lookup.
    auto* timer1 = timer.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer1);
    QSignalSpy fired(timer1, &QTimer::timeout);

    // Firing again and again within the second that was current at start: no call.
    QTRY_VERIFY(fired.count() >= 3);
    // The inner timer fired at least three times, but the fake clock stayed in one second, so no
    // callback ran.
    QCOMPARE(calls, 0);

    // Moving fake time one second on makes the next firing see a new second and call back once.
    clock.advanceMilliseconds(1000);
    QTRY_COMPARE(calls, 1);
    const int firedBefore = int(fired.count());
    // Three more firings in the same new second must leave the count at one.
    QTRY_VERIFY(fired.count() >= firedBefore + 3);
    QCOMPARE(calls, 1);

    timer.stop();
    QVERIFY(!timer.isActive());
    // Stopping must also stop the inner timer, not only report inactive.
    QVERIFY(!timer1->isActive());
}

void SecondTimerTest::clockSetBackIsANewSecond()
{
    FakeClock clock(at(2026, 7, 5, 12, 0, 0), 998);
    int calls = 0;
    SecondTimer timer(clock, [&] { ++calls; });
    timer.start();
    // Moving back an hour lands in a different second, which counts as new and calls back once.
    clock.advanceMilliseconds(-3600 * 1000);
    QTRY_COMPARE(calls, 1);
}

QTEST_MAIN(SecondTimerTest)
#include "second_timer_test.moc"
