// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "unit_flags.h"

namespace tarrowby {

UnitFlags SyncedUnitFlags(UnitFlags flags)
{
    // Pulling the larger units up leaves no larger unit hidden under a smaller one shown, so
    // the rule that a hidden larger unit hides the smaller ones has nothing left to clear.
    const bool seconds = flags.seconds == 1;
    const bool minutes = flags.minutes == 1 || seconds;
    const bool hours = flags.hours == 1 || minutes;
    return {qint16(hours ? 1 : 0), qint16(minutes ? 1 : 0), qint16(seconds ? 1 : 0)};
}

UnitFlags UnitFlagsOf(const EventRecord& record)
{
    return {record.ShowHours, record.ShowMinutes, record.ShowSeconds};
}

void SetUnitFlags(EventRecord& record, UnitFlags flags)
{
    record.ShowHours = flags.hours;
    record.ShowMinutes = flags.minutes;
    record.ShowSeconds = flags.seconds;
}

void SyncUnitFlags(EventRecord& record)
{
    SetUnitFlags(record, SyncedUnitFlags(UnitFlagsOf(record)));
}

} // namespace tarrowby
