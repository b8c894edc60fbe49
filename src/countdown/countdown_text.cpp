// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_text.h"

#include "date_functions.h"

#include <cstdlib>

namespace tarrowby {

namespace {

// One part of the breakdown in 64 bits while it is worked out; only the final parts, which
// always fit, go back into the record's 32-bit fields.
struct Parts
{
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
};

void borrowHour(Parts& parts)
{
    if (parts.hours < 0) {
        parts.hours += 24;
        parts.days -= 1;
    }
}

void borrowMinute(Parts& parts)
{
    if (parts.minutes < 0) {
        parts.minutes += 60;
        parts.hours -= 1;
        borrowHour(parts);
    }
}

void borrowSecond(Parts& parts)
{
    if (parts.seconds < 0) {
        parts.seconds += 60;
        parts.minutes -= 1;
        borrowMinute(parts);
    }
}

void appendPart(QString& text, qint64 value, QLatin1String singular, QLatin1String plural)
{
    text += QString::number(value);
    text += value == 1 ? singular : plural;
}

} // namespace

void BreakDown(EventRecord& record, DateValue now)
{
    // One reading of the clock for every unit: reading it again per unit could straddle a second
    // or midnight and give parts that match no moment.
    const DateValue event = record.EventDate;
    Parts parts;
    parts.days = std::llabs(DateDiff(DateInterval::Day, now, event));
    if (record.ShowHours == 1) {
        parts.hours = std::llabs(DateDiff(DateInterval::Hour, now, event)) - 24 * parts.days;
        borrowHour(parts);
        if (record.ShowMinutes == 1) {
            parts.minutes = std::llabs(DateDiff(DateInterval::Minute, now, event)) -
                            1440 * parts.days - 60 * parts.hours;
            borrowMinute(parts);
            if (record.ShowSeconds == 1) {
                parts.seconds = std::llabs(DateDiff(DateInterval::Second, now, event)) -
                                86400 * parts.days - 3600 * parts.hours - 60 * parts.minutes;
                borrowSecond(parts);
                record.SecondsLeft = qint32(parts.seconds);
            }
            record.MinutesLeft = qint32(parts.minutes);
        }
        record.HoursLeft = qint32(parts.hours);
    }
    record.DaysLeft = qint32(parts.days);
}

QString CountdownText(const EventRecord& record)
{
    QString text;
    if (record.DaysLeft > 0)
        appendPart(text, record.DaysLeft, QLatin1String(" Day "), QLatin1String(" Days "));
    if (record.ShowHours == 1 && record.HoursLeft > 0)
        appendPart(text, record.HoursLeft, QLatin1String(" Hour "), QLatin1String(" Hours "));
    if (record.ShowMinutes == 1 && record.MinutesLeft > 0)
        appendPart(text, record.MinutesLeft, QLatin1String(" Minute "), QLatin1String(" Minutes "));
    if (record.ShowSeconds == 1)
        appendPart(text, record.SecondsLeft, QLatin1String(" Second "), QLatin1String(" Seconds "));
    text += QLatin1String("To Go!");
    return text;
}

qint64 NextCountdownChange(const EventRecord& record, qint64 localMilliseconds)
{
    // The units nest as BreakDown takes them: minutes count only with hours, seconds only with
    // minutes.
    qint64 unit = DateValue::SecondsPerDay * 1000;
    if (record.ShowHours == 1) {
        unit = 3600 * 1000;
        if (record.ShowMinutes == 1) {
            unit = 60 * 1000;
            if (record.ShowSeconds == 1)
                unit = 1000;
        }
    }
    return (floorDiv(localMilliseconds, unit) + 1) * unit;
}

QString SignatureLine(const QString& signatureText, const QString& countdownText)
{
    return signatureText + QLatin1String(" (") + countdownText + QLatin1Char(')');
}

} // namespace tarrowby
