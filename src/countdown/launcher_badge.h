// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "count_badge.h"

namespace tarrowby {

// Where the desktop shows a number and an attention state on the program's dock or task bar
// icon. The program passes the session bus's launcher entry; tests pass a fake.
class LauncherBadge
{
public:
    virtual ~LauncherBadge() = default;

    virtual void setCountBadge(const CountBadge& badge) = 0;
    // Asks for attention (a flashing or bouncing icon, where the dock does that) until cleared.
    virtual void setUrgent(bool urgent) = 0;
};

} // namespace tarrowby
