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

CountdownPrinter::StoredEvent CountdownPrinter::load(const QString& settingsSection) const
{
    StoredEvent event;
    event.record.SettingsSection = settingsSection;
    event.state = m_store.LoadStoredEvent(event.record);
    // The window's start-up steps that touch the countdown, in its order: the unit flags as the
    // check boxes leave them, then the tick.
    SyncUnitFlags(event.record);
    return event;
}

QByteArray CountdownPrinter::line(Line kind, EventRecord record, DateValue now) const
{
    BreakDown(record, now);
    const QString countdown = CountdownText(record);
    if (kind == Line::Countdown)
        return SignatureFileWriter::fileContents(countdown);
    return SignatureFileWriter::fileContents(SignatureLine(record.SignatureText, countdown));
}

std::optional<QByteArray> CountdownPrinter::line(Line kind, const QString& settingsSection) const
{
    const StoredEvent event = load(settingsSection);
    if (event.state != SettingsStore::StoredEvent::Set)
        return std::nullopt;
    return line(kind, event.record, Now(m_clock));
}

QString CountdownPrinter::complaint(const StoredEvent& event, const QString& programName) const
{
    const QString section = event.record.SettingsSection;
    const QString file = m_location(section)->fileName();
    const QString window =
        section == programName ? programName : programName + QLatin1String(" --name ") + section;
    if (event.state == SettingsStore::StoredEvent::DateUnread) {
        //: %1 is the program's name, %2 the event's name, %3 its settings file, %4 the date
        //: as it stands there and %5 the command that starts its window.
        return QCoreApplication::translate(
                   "tarrowby::CommandLine",
                   "%1: the event date stored for \"%2\" in %3, \"%4\", cannot be read in any "
                   "language; start the window (%5) and set the event date there.")
            .arg(programName, section, file, event.record.UnreadDate.value_or(QString()), window);
    }
    //: %1 is the program's name, %2 the event's name, %3 its settings file and %4 the command
    //: that starts its window.
    return QCoreApplication::translate("tarrowby::CommandLine",
                                       "%1: no event is set for \"%2\" in %3; start the window "
                                       "(%4) and set the event date there.")
        .arg(programName, section, file, window);
}

} // namespace tarrowby
