// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "date_functions.h"

namespace tarrowby {

namespace {

qint64 secondsPer(DateInterval interval)
{
    switch (interval) {
    case DateInterval::Day:
        return DateValue::SecondsPerDay;
    case DateInterval::Hour:
        return 3600;
    case DateInterval::Minute:
        return 60;
    case DateInterval::Second:
        break;
    }
    return 1;
}

} // namespace

DateValue Now(const Clock& clock)
{
    return DateValue{floorDiv(clock.localMilliseconds(), 1000)};
}

DateValue Date(const Clock& clock)
{
    const qint64 now = Now(clock).seconds;
    return DateValue{now - floorMod(now, DateValue::SecondsPerDay)};
}

DateValue DateAdd(DateInterval interval, qint64 count, DateValue value)
{
    return DateValue{value.seconds + count * secondsPer(interval)};
}

qint64 DateDiff(DateInterval interval, DateValue from, DateValue to)
{
    // Boundaries passed, not whole periods elapsed: compare which period each end falls in.
    const qint64 unit = secondsPer(interval);
    return floorDiv(to.seconds, unit) - floorDiv(from.seconds, unit);
}

QString Format(DateValue value, const QLocale& locale)
{
    const QDate date = value.date();
    const QTime time = value.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    // Built by concatenation rather than arg(): a month name is data, not a template.
    QString text = locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    text += QLatin1Char(' ') + QString::number(date.day()) + QLatin1String(", ") +
            QString::number(date.year()).rightJustified(4, u'0') + QLatin1String("  ") +
            QString::number(hour12) + QLatin1Char(':') +
            QString::number(time.minute()).rightJustified(2, u'0') + QLatin1Char(':') +
            QString::number(time.second()).rightJustified(2, u'0') +
            QLatin1String(time.hour() < 12 ? " AM" : " PM");
    return text;
}

} // namespace tarrowby
