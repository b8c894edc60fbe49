// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "event_record.h"

#include <QtGlobal>

namespace tarrowby {

// Which of hours, minutes and seconds the countdown shows, as the record keeps them.
struct UnitFlags
{
    qint16 hours = 0;
    qint16 minutes = 0;
    qint16 seconds = 0;

    friend bool operator==(const UnitFlags&, const UnitFlags&) = default;
};

// The flags as the unit check boxes leave them when they are synced: 1 shown, 0 not. Only 1
// counts as shown, whatever else a hand-edited store holds; a smaller unit shown brings in the
// larger ones, so minutes are never shown without hours, nor seconds without minutes. Start-up
// syncs the record by it while the window has no check boxes yet, and the boxes sync by it.
UnitFlags SyncedUnitFlags(UnitFlags flags);

UnitFlags UnitFlagsOf(const EventRecord& record);
void SetUnitFlags(EventRecord& record, UnitFlags flags);
// The record's own flags synced, as start-up leaves them before any check box exists.
void SyncUnitFlags(EventRecord& record);

} // namespace tarrowby
