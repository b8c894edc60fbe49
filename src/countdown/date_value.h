// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QTime>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace tarrowby {

// A local calendar date and time of day in whole seconds, counted from 30 December 1899 00:00:00.
// It carries no time zone: 02:30 on a night the clocks skip is still a valid DateValue, and the
// difference between two values is plain calendar arithmetic.
struct DateValue
{
    qint64 seconds = 0;

    static constexpr int FirstYear = 100;
    static constexpr int LastYear = 9999;
    static constexpr qint64 SecondsPerDay = 86400;

    // nullopt when the date or time is invalid or the year lies outside FirstYear..LastYear.
    static std::optional<DateValue> fromDateTime(QDate date, QTime time);
    static std::optional<DateValue> fromParts(int year, int month, int day, int hour = 0,
                                              int minute = 0, int second = 0);

    QDate date() const;
    QTime time() const;
    bool isInRange() const;

    friend constexpr auto operator<=>(DateValue, DateValue) = default;
};

// Division that rounds towards minus infinity, so that dates before the zero day fall into the
// right day, hour and minute.
constexpr qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && ((value < 0) != (divisor < 0))) ? quotient - 1 : quotient;
}

constexpr qint64 floorMod(qint64 value, qint64 divisor)
{
    return value - floorDiv(value, divisor) * divisor;
}

} // namespace tarrowby
