// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "fake_clock.h"

#include <QtGlobal>

namespace tarrowby {

DateValue at(int year, int month, int day, int hour, int minute, int second)
{
    const auto value = DateValue::fromParts(year, month, day, hour, minute, second);
    // Debug builds stop here on a date such as 30 February; other builds go on with a default
    // DateValue.
    Q_ASSERT_X(value, "at", "the test names a date that does not exist");
    return value.value_or(DateValue{});
}

} // namespace tarrowby
