// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "clock.h"

#include <QObject>

#include <functional>

class QTimer;

namespace tarrowby {

// Calls back just after each turn of the clock's second. Timers drift and a repeating one would
// sooner or later show a second twice or skip one, so this is one precise single-shot timer, set
// again after every call for just after the next whole second of the clock. A call that comes
// before the second has turned (a timer that fires early) only sets the timer again.
class SecondTimer : public QObject
{
public:
    SecondTimer(const Clock& clock, std::function<void()> onSecond, QObject* parent = nullptr);

    // The second now showing counts as done; the first call comes when it turns.
    void start();
    void stop();
    bool isActive() const;

    // How long after the clock's whole second the callback runs.
    static constexpr int MarginMilliseconds = 2;

    // Milliseconds from `localMilliseconds` to just after the next whole second.
    static int delayUntilNextSecond(qint64 localMilliseconds);

private:
    void fire();
    void arm(qint64 localMilliseconds);

    const Clock& m_clock;
    std::function<void()> m_onSecond;
    QTimer* m_timer;
    qint64 m_lastSecond = 0;
    bool m_running = false;
};

} // namespace tarrowby
