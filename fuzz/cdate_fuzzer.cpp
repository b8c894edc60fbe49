// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// CDate on arbitrary text, as typed into the date box or hand-edited into the settings: it must
// never crash or hang, and whatever it accepts must be a date the program can hold, show and read
// back unchanged.

#include "countdown/date_functions.h"
#include "fuzz_support.h"

using namespace tarrowby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QLocale locale = fuzz::takeLocale(data, size);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::optional<DateValue> value = CDate(text, locale);
    if (!value)
        return 0;
    if (!value->isInRange())
        fuzz::fail("an accepted date lies in years 100..9999",
                   QStringLiteral("%1 [%2] gave %3 s")
                       .arg(text, locale.name(), QString::number(value->seconds)));

    // Accepted text is replaced in the box by the date in the one pattern; that must read back.
    const QString shown = Format(*value, locale);
    const std::optional<DateValue> again = CDate(shown, locale);
    if (again != value)
        fuzz::fail("an accepted date reads back from its own pattern",
                   QStringLiteral("%1 [%2] -> %3 -> %4")
                       .arg(text, locale.name(), shown,
                            again ? Format(*again, locale) : QStringLiteral("(rejected)")));
    return 0;
}
