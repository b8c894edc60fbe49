// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "date_value.h"

namespace tarrowby {

namespace {

qint64 zeroJulianDay()
{
    // Computed once, on the first call, from the Julian day number of the zero day (30 December
    // 1899).
    static const qint64 day = QDate(1899, 12, 30).toJulianDay();
    return day;
}

} // namespace

std::optional<DateValue> DateValue::fromDateTime(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid() || date.year() < FirstYear || date.year() > LastYear)
        return std::nullopt;
    const qint64 days = date.toJulianDay() - zeroJulianDay();
    // Sub-second milliseconds are dropped: 1 January 1900 12:00:00.500 gives 2 days × 86400 +
    // 43200 = 216000.
    return DateValue{days * SecondsPerDay + time.msecsSinceStartOfDay() / 1000};
}

std::optional<DateValue> DateValue::fromParts(int year, int month, int day, int hour, int minute,
                                              int second)
{
    // QTime accepts only 0..23, 0..59, 0..59; QDate rejects 30 February and year 0.
    return fromDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

QDate DateValue::date() const
{
    // floorDiv rather than plain division, so seconds = -1 falls on 29 December 1899, with time()
    // giving 23:59:59.
    return QDate::fromJulianDay(zeroJulianDay() + floorDiv(seconds, SecondsPerDay));
}

QTime DateValue::time() const
{
    return QTime::fromMSecsSinceStartOfDay(int(floorMod(seconds, SecondsPerDay) * 1000));
}

bool DateValue::isInRange() const
{
    // Derived from seconds, because that field can be set directly without going through
    // fromDateTime's check.
    const int year = date().year();
    return year >= FirstYear && year <= LastYear;
}

} // namespace tarrowby
