// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "clock_wake_timer.h"

#include "system/clock_jump_notice.h"

#include <QTimer>

#include <algorithm>

namespace tarrowby {

ClockWakeTimer::ClockWakeTimer(const Clock& clock, QObject* parent)
    : WakeTimer(parent)
    , m_clock(clock)
    , m_timer(new QTimer(this))
{
    // The notice is a child of this timer, so it lives exactly as long as the timer does.
    new ClockJumpNotice([this] { clockJumped(); }, this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ClockWakeTimer::fire);
}

void ClockWakeTimer::wakeAt(qint64 localMilliseconds)
{
    m_target = localMilliseconds;
    m_waiting = true;
    arm();
}

void ClockWakeTimer::stop()
{
    m_waiting = false;
    m_timer->stop();
}

void ClockWakeTimer::arm()
{
    m_armedAt = m_clock.localMilliseconds();
    // With the target 5000 ms ahead, the timer is set for 5002 ms. Two hours ahead, it is set for
    // 3600002 ms and re-armed on waking. A target already past gives 2 ms.
    const qint64 sleep = std::clamp(m_target - m_armedAt, qint64(0), LongestSleepMilliseconds);
    m_timer->start(int(sleep) + MarginMilliseconds);
}

void ClockWakeTimer::fire()
{
    // A timeout that arrives after stop or wake is ignored.
    if (!m_waiting)
        return;
    const qint64 now = m_clock.localMilliseconds();
    // A local time before m_armedAt means the wall clock was set back, so waiting longer cannot be
    // trusted.
    if (now >= m_target || now < m_armedAt)
        wake();
    else
        arm();
}

void ClockWakeTimer::clockJumped()
{
    if (m_waiting)
        wake();
}

void ClockWakeTimer::wake()
{
    m_waiting = false;
    m_timer->stop();
    emit woke();
}

} // namespace tarrowby
