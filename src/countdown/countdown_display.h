// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace tarrowby {

// Where a tick shows the countdown: the main window's title and its TimeDisplay label.
class CountdownDisplay
{
public:
    virtual ~CountdownDisplay() = default;

    virtual void setCountdownTitle(const QString& title) = 0;
    virtual QString countdownTitle() const = 0;
    virtual void setTimeDisplay(const QString& text) = 0;
};

} // namespace tarrowby
