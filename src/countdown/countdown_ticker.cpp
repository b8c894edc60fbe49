// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_ticker.h"

#include "countdown_text.h"
#include "date_functions.h"

namespace tarrowby {

// The ticker holds only references, so the clock and the writer must outlive it.
CountdownTicker::CountdownTicker(const Clock& clock, SignatureFileWriter& writer)
    : m_clock(clock)
    , m_writer(writer)
{}

DateValue CountdownTicker::Tick(EventRecord& record, CountdownDisplay& display)
{
    const DateValue now = Now(m_clock);
    if (record.UnreadDate) {
        // An empty UnreadDate means no date was stored, a non-empty one holds the text no language
        // read; either way BreakDown is skipped, so the record's parts keep their last values and
        // no line is written.
        display.setCountdownTitle(record.UnreadDate->isEmpty()
                                      ? tr("No event date is set")
                                      : tr("The event date cannot be read"));
        display.setTimeDisplay(display.countdownTitle());
        return now;
    }
    BreakDown(record, now);
    display.setCountdownTitle(CountdownText(record));
    // The title is read back from the display, so the caption and the signature line carry exactly
    // what the display holds.
    const QString title = display.countdownTitle();
    display.setTimeDisplay(title);
    // A stored name that cannot be read is no file to write, nor a choice the user left out.
    if (!unreadFileNotice(record).isEmpty())
        return now;
    m_writer.write(record.SignatureFile, SignatureLine(record.SignatureText, title));
    return now;
}

QString CountdownTicker::unreadDateNotice(const EventRecord& record)
{
    if (!record.UnreadDate)
        return QString();
    // Empty versus non-empty follows the same split as the title in Tick.
    if (record.UnreadDate->isEmpty()) {
        return tr("No event date is set. Type the date and press OK; until then the signature "
                  "file keeps its last line.");
    }
    //: %1 is the date as the settings hold it.
    return tr("The stored event date \"%1\" cannot be read in any language. Type the date "
              "and press OK; until then the signature file keeps its last line.")
        .arg(*record.UnreadDate);
}

QString CountdownTicker::unreadFileNotice(const EventRecord& record)
{
    // Once SignatureFile has a name again, this turns empty and Tick resumes writing, even while
    // SignatureFileUnread stays set.
    if (!record.SignatureFileUnread || !record.SignatureFile.isEmpty())
        return QString();
    return tr("The signature file name in the settings cannot be read. Choose the signature "
              "file and press OK; until then none is written.");
}

} // namespace tarrowby
