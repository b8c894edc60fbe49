// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "date_value.h"

#include <QString>

#include <optional>

namespace tarrowby {

// The one event being counted down to, how its countdown is shown and where the signature goes.
// The main window owns the single instance; the countdown and the settings store read and write
// its fields in place.
struct EventRecord
{
    // The countdown as the last tick broke it down. A part whose unit is not shown keeps the
    // value of an earlier tick.
    qint32 DaysLeft = 0;
    qint32 HoursLeft = 0;
    qint32 MinutesLeft = 0;
    qint32 SecondsLeft = 0;

    DateValue EventDate;
    QString SignatureText; // may hold line breaks
    QString SignatureFile;
    QString SettingsSection; // the executable's name: each copy keeps its own settings
    QString IconFile;        // empty: the built-in icon

    // States of the unit check boxes: 1 shown, 0 not. Compared with 1, never tested for non-zero,
    // because a hand-edited store can leave other numbers here until the boxes are synced.
    qint16 ShowHours = 0;
    qint16 ShowMinutes = 0;
    qint16 ShowSeconds = 0;

    // The StartDate text of the settings when no language reads it as a date (empty when there
    // was none): EventDate then names no event, so nothing counts down from it, and saving keeps
    // this text until the user sets a date. Nullopt while EventDate is the event.
    std::optional<QString> UnreadDate;

    // The settings hold a signature file name that cannot be read (a hand-edited value in Qt's
    // own notation, say). That is no first run: the event stands, SignatureFile stays as it was
    // (empty at start-up, when no file is written), and saving keeps the stored value for as long
    // as SignatureFile is empty.
    bool SignatureFileUnread = false;
};

} // namespace tarrowby
