// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Format followed by CDate, for any date the program can hold and any locale: the settings and
// the date box keep the event as text in the one pattern, so the text must give the same value
// back, to the second.

#include "countdown/date_functions.h"
#include "fuzz_support.h"

#include <cstring>

using namespace tarrowby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QLocale locale = fuzz::takeLocale(data, size);
    quint64 raw = 0;
    std::memcpy(&raw, data, std::min(size, sizeof raw));

    static const qint64 first = DateValue::fromParts(DateValue::FirstYear, 1, 1)->seconds;
    static const qint64 last =
        DateValue::fromParts(DateValue::LastYear, 12, 31, 23, 59, 59)->seconds;
    const DateValue value{first + qint64(raw % quint64(last - first + 1))};

    const QString text = Format(value, locale);
    const std::optional<DateValue> back = CDate(text, locale);
    if (back != value)
        fuzz::fail("Format then CDate gives the same value",
                   QStringLiteral("%1 s [%2] -> \"%3\" -> %4")
                       .arg(QString::number(value.seconds), locale.name(), text,
                            back ? QString::number(back->seconds) : QStringLiteral("(rejected)")));
    return 0;
}
