// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "event_record.h"

#include <QString>
#include <QtGlobal>

namespace tarrowby {

// The number a dock, task bar or tray puts on the program's icon: the days the title shows.
struct CountBadge
{
    qint64 count = 0;
    bool visible = false;

    bool operator==(const CountBadge&) const = default;
};

// From the breakdown the last tick left in the record, so that the badge never disagrees with
// the title: the title's days ("4 Days", calendar days when days alone are shown, the days since
// a past event), shown while the title shows days and hidden while it shows none.
CountBadge CountBadgeFor(const EventRecord& record);

// Events under other names (--name, or a link or copy of the program) share one desktop entry,
// and with it one icon on the dock: only the event under the program's own name puts its days
// there, so two events never take turns with one number. The others keep theirs in their titles
// and tray icons.
bool OwnsLauncherBadge(const QString& settingsSection);

} // namespace tarrowby
