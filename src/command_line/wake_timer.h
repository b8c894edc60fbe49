// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace tarrowby {

// Wakes its owner at a moment of the clock, sleeping until then: --watch looks again only when
// its text can change. The program's is ClockWakeTimer; tests drive a fake.
class WakeTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Calls woke() once, at or just after `localMilliseconds` on the clock (local wall-clock
    // milliseconds, as Clock gives them), or sooner when the wall clock may have jumped, so that
    // the owner looks again and sets the next wake. Replaces a wake set before.
    virtual void wakeAt(qint64 localMilliseconds) = 0;
    virtual void stop() = 0;

signals:
    void woke();
};

} // namespace tarrowby
