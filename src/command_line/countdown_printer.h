// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/clock.h"
#include "settings/settings_location.h"
#include "settings/settings_store.h"

#include <QByteArray>
#include <QLocale>

#include <optional>

namespace tarrowby {

// What the command line prints: the window's title or the signature file's line, worked out from
// the stored event the way the window works them out, at one reading of the clock. It only
// reads the store: no first-run defaults, no save, no signature file.
class CountdownPrinter
{
public:
    enum class Line {
        Countdown, // "30 Days 5 Hours To Go!", the window title
        Signature, // the signature, a space and the countdown in parentheses, as in the file
    };

    // A section's event as the store holds it.
    struct StoredEvent
    {
        EventRecord record;
        SettingsStore::StoredEvent state = SettingsStore::StoredEvent::None;
    };

    CountdownPrinter(SettingsLocation location, const Clock& clock,
                     const QLocale& locale = QLocale::system());

    StoredEvent load(const QString& settingsSection) const;

    // The bytes to print for an event the store holds as set, at `now`, line break included.
    QByteArray line(Line kind, EventRecord record, DateValue now) const;

    // The bytes to print, or nullopt when `section` holds no event to count down to.
    std::optional<QByteArray> line(Line kind, const QString& settingsSection) const;

    // The one-line message for an event there is no countdown for: none is set, or no language
    // reads its stored date, which the message quotes.
    QString complaint(const StoredEvent& event, const QString& programName) const;

private:
    SettingsLocation m_location;
    const Clock& m_clock;
    SettingsStore m_store;
};

} // namespace tarrowby
