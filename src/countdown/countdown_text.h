// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "date_value.h"
#include "event_record.h"

#include <QString>

namespace tarrowby {

// Splits the time between `now` and the record's EventDate into DaysLeft and, as the record's
// flags choose, HoursLeft, MinutesLeft and SecondsLeft. Days alone count calendar days and hours
// alone hour boundaries; with smaller units shown, borrows carry upward so that every shown part
// lies in its range and the parts add up to the time left. A past event counts the time since it.
void BreakDown(EventRecord& record, DateValue now);

// "1 Day 1 Minute 0 Seconds To Go!": days, hours and minutes when above zero, seconds whenever
// shown, then "To Go!".
QString CountdownText(const EventRecord& record);

// The moment of the clock (local milliseconds, as Clock gives them) at which the countdown text
// can next differ from the one at `localMilliseconds`: the next turn of the smallest unit the
// record shows, a day, an hour, a minute or a second, since the text depends on nothing else of
// the time. A clock set back or forward in between needs a new look, of course.
qint64 NextCountdownChange(const EventRecord& record, qint64 localMilliseconds);

// The signature followed by the countdown in parentheses, as the signature file holds it.
QString SignatureLine(const QString& signatureText, const QString& countdownText);

} // namespace tarrowby
