// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "clock.h"
#include "countdown_display.h"
#include "event_record.h"
#include "signature_file_writer.h"

namespace tarrowby {

// Runs Tick: once at start-up, once a second and at every apply.
class CountdownTicker
{
public:
    CountdownTicker(const Clock& clock, SignatureFileWriter& writer);

    // Breaks the time left down into the record, shows the countdown as the title and the
    // TimeDisplay caption, and rewrites the signature file from the title as it now reads.
    // A signature file that cannot be written stops nothing: the failure is kept in the writer.
    // Returns the time the countdown was taken at, the tick's one reading of the clock, for
    // whatever else the tick decides on the same moment.
    DateValue Tick(EventRecord& record, CountdownDisplay& display);

private:
    const Clock& m_clock;
    SignatureFileWriter& m_writer;
};

} // namespace tarrowby
