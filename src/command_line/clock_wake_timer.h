// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/clock.h"
#include "wake_timer.h"

class QTimer;

namespace tarrowby {

// The program's WakeTimer. It sleeps on one precise single-shot timer, which runs on the steady
// clock, and asks the clock on waking whether the moment has come:
// - a timer that fires early (or a sleep cut short, below) only sets the timer again;
// - no sleep lasts longer than an hour, so that a change of summer time, which moves the local
//   clock but not the steady one, costs at most one late look;
// - the wall clock set back (the local time read lies before the time the timer was set at)
//   wakes the owner at once;
// - and where the system tells of it (ClockJumpNotice), the wall clock set either way, or the
//   machine resuming from suspend, during which the steady clock stands still, wakes the owner
//   at once too, so that a sleep of hours still ends at the right second of the wall clock.
class ClockWakeTimer final : public WakeTimer
{
public:
    explicit ClockWakeTimer(const Clock& clock, QObject* parent = nullptr);

    void wakeAt(qint64 localMilliseconds) override;
    void stop() override;

    // How long after the wanted moment the owner wakes, so that the clock it reads then has
    // surely turned.
    static constexpr int MarginMilliseconds = 2;
    static constexpr qint64 LongestSleepMilliseconds = 3600 * 1000;

private:
    void arm();
    void fire();
    void clockJumped();
    void wake();

    const Clock& m_clock;
    QTimer* m_timer;
    qint64 m_target = 0;
    qint64 m_armedAt = 0;
    bool m_waiting = false;
};

} // namespace tarrowby
