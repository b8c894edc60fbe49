// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "clock.h"
#include "date_value.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tarrowby {

enum class DateInterval {
    Day,    // "d"
    Hour,   // "h"
    Minute, // "n"
    Second, // "s"
};

// The current local date and time, whole seconds.
DateValue Now(const Clock& clock);

// Today at 00:00:00.
DateValue Date(const Clock& clock);

// The same time of day `count` calendar days later (earlier when negative). Only Day is
// meaningful to the program; the other intervals add plain seconds.
DateValue DateAdd(DateInterval interval, qint64 count, DateValue value);

// Signed number of interval boundaries passed going from `from` to `to`: from 23:50 to 00:10 the
// next day is one day and one hour; from 10:59:59 to 11:00:00 is one hour, minute and second.
// Negative when `to` lies before `from`. 64 bits, so any span of years 100..9999 fits.
qint64 DateDiff(DateInterval interval, DateValue from, DateValue to);

// `value` in EventDatePattern, "mmmm d, yyyy  h:Nn:Ss AM/PM": the month's full name in the
// locale's language, then e.g. "July 5, 2006  11:15:45 PM". Digits are ASCII and "AM"/"PM" are
// those two letters in every language, so the text reads back through CDate anywhere.
QString Format(DateValue value, const QLocale& locale);

// Parses a date typed by the user or read from the settings. Accepts EventDatePattern with the
// locale's or English month names (any letter case, with or without the time, 12- or 24-hour
// clock), ISO 8601, and the locale's own short and long date and date-time forms. A date alone is
// that day at midnight. nullopt for empty text, impossible dates or times, years outside
// 100..9999 and anything else.
std::optional<DateValue> CDate(const QString& text, const QLocale& locale);

// Reads an event date the settings hold back, whatever language wrote its month name: the one
// the program ran in then need not be the one it runs in now (a desktop whose language changed,
// cron or a status bar under LC_ALL=C). The month names of the user's own languages come first
// (`locale`, then its uiLanguages()), then English and whatever else CDate takes, then those of
// every language Qt knows, the program's own translations' languages ahead of the rest. So where
// one word names different months in two languages ("listopad" is October in Croatian and
// November in Polish), the user's own language decides. The tables of other languages are built
// only when a date needs them, once: the translations' dozen first, then all of them.
std::optional<DateValue> ReadStoredDate(const QString& text, const QLocale& locale);

// Reads `text` as Format writes it in `language`, with that language's month names alone: the
// check that a stored date is in the language the settings say wrote it.
std::optional<DateValue> ReadDateIn(const QString& text, const QLocale& language);

} // namespace tarrowby
