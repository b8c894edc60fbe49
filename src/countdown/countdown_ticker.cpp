// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_ticker.h"

#include "countdown_text.h"
#include "date_functions.h"

namespace tarrowby {

CountdownTicker::CountdownTicker(const Clock& clock, SignatureFileWriter& writer)
    : m_clock(clock)
    , m_writer(writer)
{}

DateValue CountdownTicker::Tick(EventRecord& record, CountdownDisplay& display)
{
    const DateValue now = Now(m_clock);
    BreakDown(record, now);
    display.setCountdownTitle(CountdownText(record));
    const QString title = display.countdownTitle();
    display.setTimeDisplay(title);
    m_writer.write(record.SignatureFile, SignatureLine(record.SignatureText, title));
    return now;
}

} // namespace tarrowby
