// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "clock.h"
#include "countdown_display.h"
#include "event_record.h"
#include "signature_file_writer.h"

#include <QCoreApplication>

namespace tarrowby {

// Runs Tick: once at start-up, once a second and at every apply.
class CountdownTicker
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::CountdownTicker)

public:
    CountdownTicker(const Clock& clock, SignatureFileWriter& writer);

    // Breaks the time left down into the record, shows the countdown as the title and the
    // TimeDisplay caption, and rewrites the signature file from the title as it now reads.
    // A signature file that cannot be written stops nothing: the failure is kept in the writer.
    // Returns the time the countdown was taken at, the tick's one reading of the clock, for
    // whatever else the tick decides on the same moment.
    //
    // A record whose stored date no language read (UnreadDate) has no event to count down to:
    // the title says so instead, and the signature file keeps the line it has, since a count
    // from the zero date would go out with every post. One whose stored signature file name
    // cannot be read (SignatureFileUnread), and that has no other yet, counts down and writes
    // no file.
    DateValue Tick(EventRecord& record, CountdownDisplay& display);

    // What the window's status line says of a record whose stored date no language read, and
    // what to do; empty while the record has its date.
    static QString unreadDateNotice(const EventRecord& record);
    // The same for a stored signature file name that cannot be read, until another is chosen.
    static QString unreadFileNotice(const EventRecord& record);

private:
    const Clock& m_clock;
    SignatureFileWriter& m_writer;
};

} // namespace tarrowby
