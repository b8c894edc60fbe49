// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_printer.h"

#include "countdown/countdown_text.h"
#include "countdown/date_functions.h"
#include "countdown/signature_file_writer.h"
#include "countdown/unit_flags.h"

#include <QCoreApplication>

namespace tarrowby {

CountdownPrinter::CountdownPrinter(SettingsLocation location, const Clock& clock,
                                   const QLocale& locale)
    : m_location(location)
    , m_clock(clock)
    , m_store(std::move(location), clock, locale)
{}

std::optional<QByteArray> CountdownPrinter::line(Line kind, const QString& settingsSection) const
{
    EventRecord record;
    record.SettingsSection = settingsSection;
    if (!m_store.LoadStoredEvent(record))
        return std::nullopt;
    // The window's start-up steps that touch the countdown, in its order: the unit flags as the
    // check boxes leave them, then one tick.
    SyncUnitFlags(record);
    BreakDown(record, Now(m_clock));
    const QString countdown = CountdownText(record);
    if (kind == Line::Countdown)
        return SignatureFileWriter::fileContents(countdown);
    return SignatureFileWriter::fileContents(SignatureLine(record.SignatureText, countdown));
}

QString CountdownPrinter::noEventMessage(const QString& programName,
                                         const QString& settingsSection) const
{
    const QString file = m_location(settingsSection)->fileName();
    const QString window = settingsSection == programName
                               ? programName
                               : programName + QLatin1String(" --name ") + settingsSection;
    //: %1 is the program's name, %2 the event's name, %3 its settings file and %4 the command
    //: that starts its window.
    return QCoreApplication::translate("tarrowby::CommandLine",
                                       "%1: no event is set for \"%2\" in %3; start the window "
                                       "(%4) and set the event date there.")
        .arg(programName, settingsSection, file, window);
}

} // namespace tarrowby
