// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/event_arrival.h"
#include "support/fake_clock.h"

#include <QTest>

using namespace tarrowby;

namespace {

// One clock step: a tick at `now`, or, with a date in `newEvent`, the user applying that date
// first (the window resets, then ticks at `now`).
struct Step
{
    // The wall-clock instant handed to reached() for this step, after any reset.
    DateValue now;
    // When set, reset() receives this date before the step's tick, so the tick is the first one
    // for the new date.
    std::optional<DateValue> newEvent = std::nullopt;
};

using Steps = QList<Step>;

// The date every row starts with; after(0) below is exactly this second.
const DateValue Event = at(2026, 12, 31, 23, 0, 0);

DateValue secondsFromEvent(qint64 seconds)
{
    // Offsets are in whole seconds, so secondsFromEvent(-2) is two seconds before Event and
    // secondsFromEvent(86400) a day after.
    return DateValue{Event.seconds + seconds};
}

} // namespace

// Lets QTest::addColumn<Steps> carry a list of steps as one data column.
Q_DECLARE_METATYPE(Steps)

class EventArrivalTest : public QObject
{
    Q_OBJECT

private slots:
    void announcesOnce_data();
    void announcesOnce();
};

void EventArrivalTest::announcesOnce_data()
{
    QTest::addColumn<Steps>("steps");
    // For each step, whether it announces the event.
    QTest::addColumn<QList<bool>>("announced");

    // Both helpers build steps without a new date; before(2) and after(2) lie four seconds apart.
    const auto before = [](qint64 s) { return Step{secondsFromEvent(-s)}; };
    const auto after = [](qint64 s) { return Step{secondsFromEvent(s)}; };

    QTest::newRow("ticking through the moment")
        << Steps{before(2), before(1), after(0), after(1), after(2)}
        << QList<bool>{false, false, true, false, false};
    QTest::newRow("a second late still counts")
        << Steps{before(1), after(1), after(2)} << QList<bool>{false, true, false};
    // The tick after a jump from three days before to a day and 17 seconds after still announces,
    // however late.
    QTest::newRow("resume from suspend: a jump of days over it")
        << Steps{before(3 * 86400), after(86400 + 17), after(86400 + 18)}
        << QList<bool>{false, true, false};
    QTest::newRow("started after the event: never")
        << Steps{after(5), after(6), after(86400)} << QList<bool>{false, false, false};
    // If the first tick after reset is already on the event's second, there was no earlier tick
    // before it, so nothing is announced.
    QTest::newRow("started on the very second: never")
        << Steps{after(0), after(1)} << QList<bool>{false, false};
    // Once announced, going back before the event and crossing it again stays silent until the
    // next reset.
    QTest::newRow("clock set back before it after it came: not again")
        << Steps{before(1), after(0), before(60), before(1), after(0), after(1)}
        << QList<bool>{false, true, false, false, false, false};
    QTest::newRow("clock set back before it came: once when it comes")
        << Steps{before(10), before(3600), before(1), after(0)}
        << QList<bool>{false, false, false, true};
    // A first tick past the event announces nothing, yet does not stop a later crossing from the
    // correct clock.
    QTest::newRow("clock wrong at start and put right: it still comes")
        << Steps{after(3600), before(30), after(0)} << QList<bool>{false, false, true};

    const DateValue later = at(2027, 1, 1, 9, 0, 0);
    const DateValue earlier = at(2026, 1, 1);
    // reset() to a new date re-arms: later minus one second is still silent, later itself
    // announces.
    QTest::newRow("new date applied after the event came: comes again")
        << Steps{before(1),
                 after(0),
                 Step{secondsFromEvent(10), later},
                 Step{DateValue{later.seconds - 1}},
                 Step{later},
                 Step{DateValue{later.seconds + 1}}}
        << QList<bool>{false, true, false, false, true, false};
    QTest::newRow("new date applied before the old one came: only the new one")
        << Steps{before(60), Step{secondsFromEvent(-30), later}, after(0), Step{later}}
        << QList<bool>{false, false, false, true};
    QTest::newRow("past date applied: nothing, then nothing")
        << Steps{before(60), Step{secondsFromEvent(-30), earlier}, after(0), after(1)}
        << QList<bool>{false, false, false, false};
    // Reapplying the very same date after it came must not re-arm the announcement.
    QTest::newRow("the same date applied again after it came: not again")
        << Steps{before(1), after(0), Step{secondsFromEvent(5), Event}, after(6)}
        << QList<bool>{false, true, false, false};
}

void EventArrivalTest::announcesOnce()
{
    QFETCH(Steps, steps);
    QFETCH(QList<bool>, announced);
    // Catches rows with lists of different lengths, which would otherwise index announced past its
    // end.
    QCOMPARE(steps.size(), announced.size());

    EventArrival arrival;
    // The initial reset is needed before the first reached() call, as each row starts from Event.
    arrival.reset(Event);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].newEvent)
            arrival.reset(*steps[i].newEvent);
        // The step index in the message names the step whose result differed.
        QVERIFY2(arrival.reached(steps[i].now) == announced[i],
                 qPrintable(QStringLiteral("step %1").arg(i)));
    }
}

QTEST_GUILESS_MAIN(EventArrivalTest)
#include "event_arrival_test.moc"
