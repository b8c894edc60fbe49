// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "system_clock.h"

#include "date_value.h"

#include <QDateTime>

namespace tarrowby {

qint64 SystemClock::localMilliseconds() const
{
    // Day zero of the count, fixed once; dates before it yield negative values.
    static const qint64 zeroDay = QDate(1899, 12, 30).toJulianDay();
    // One reading supplies both the date and the time, so they cannot straddle midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return (now.date().toJulianDay() - zeroDay) * DateValue::SecondsPerDay * 1000 +
           now.time().msecsSinceStartOfDay();
}

} // namespace tarrowby
