// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/launcher_badge.h"

#include <QList>

namespace tarrowby {

// Keeps every badge and attention state it is given, in order.
class FakeLauncherBadge final : public LauncherBadge
{
public:
    void setCountBadge(const CountBadge& badge) override { badges.append(badge); }
    void setUrgent(bool value) override { urgent = value; }

    QList<CountBadge> badges;
    bool urgent = false;
};

} // namespace tarrowby
