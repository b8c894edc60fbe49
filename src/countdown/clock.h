// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace tarrowby {

// The program's only view of the current time. The window and the countdown are handed one, so
// that tests can stand the clock wherever a case needs it.
class Clock
{
public:
    virtual ~Clock() = default;

    // Local wall-clock time in milliseconds since 30 December 1899 00:00:00 (the DateValue
    // zero). Milliseconds let the window line its ticks up with the turn of each second.
    virtual qint64 localMilliseconds() const = 0;
};

} // namespace tarrowby
