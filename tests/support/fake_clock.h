// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/clock.h"
#include "countdown/date_value.h"

namespace tarrowby {

// A clock that stands still where the test puts it.
class FakeClock final : public Clock
{
public:
    FakeClock() = default;
    explicit FakeClock(DateValue now, int milliseconds = 0) { set(now, milliseconds); }

    void set(DateValue now, int milliseconds = 0)
    {
        m_milliseconds = now.seconds * 1000 + milliseconds;
    }
    void advanceMilliseconds(qint64 milliseconds) { m_milliseconds += milliseconds; }

    qint64 localMilliseconds() const override { return m_milliseconds; }

private:
    qint64 m_milliseconds = 0;
};

// Shorthand for the cases: a DateValue that must exist.
DateValue at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace tarrowby
