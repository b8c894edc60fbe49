// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "second_timer.h"

#include "date_value.h"

#include <QTimer>

namespace tarrowby {

SecondTimer::SecondTimer(const Clock& clock, std::function<void()> onSecond, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_onSecond(std::move(onSecond))
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SecondTimer::fire);
}

void SecondTimer::start()
{
    const qint64 now = m_clock.localMilliseconds();
    m_lastSecond = floorDiv(now, 1000);
    m_running = true;
    arm(now);
}

void SecondTimer::stop()
{
    m_running = false;
    m_timer->stop();
}

bool SecondTimer::isActive() const
{
    return m_running;
}

int SecondTimer::delayUntilNextSecond(qint64 localMilliseconds)
{
    return int(1000 - floorMod(localMilliseconds, 1000)) + MarginMilliseconds;
}

void SecondTimer::fire()
{
    if (!m_running)
        return;
    const qint64 second = floorDiv(m_clock.localMilliseconds(), 1000);
    // A clock set back by the user is a new second too; only the very same one is skipped.
    if (second != m_lastSecond) {
        m_lastSecond = second;
        m_onSecond();
    }
    // The callback may have stopped the timer for good (the program ending).
    if (m_running)
        arm(m_clock.localMilliseconds());
}

void SecondTimer::arm(qint64 localMilliseconds)
{
    m_timer->start(delayUntilNextSecond(localMilliseconds));
}

} // namespace tarrowby
