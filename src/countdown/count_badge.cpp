// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "count_badge.h"

#include "product/application_info.h"

namespace tarrowby {

CountBadge CountBadgeFor(const EventRecord& record)
{
    // CountdownText puts the days in the title exactly when there is at least one, and there is
    // no countdown at all while no language reads the stored date.
    if (record.DaysLeft <= 0 || record.UnreadDate)
        return {};
    return {.count = record.DaysLeft, .visible = true};
}

bool OwnsLauncherBadge(const QString& settingsSection)
{
    // The section of a program started by its own name is the one an unnamed start falls back on.
    return settingsSection == DefaultSettingsSection();
}

} // namespace tarrowby
