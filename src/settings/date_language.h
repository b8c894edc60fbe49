// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/date_value.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace tarrowby {

// The StartDateLanguage value for a date that Format wrote in `locale`: the language's BCP 47
// name and the date the text named, "hr 2027-10-05T00:00:00".
QString DateLanguageValue(DateValue date, const QLocale& locale);

// Reads a stored StartDate. Where `languageValue` names the language that wrote it and the text
// still reads in that language as the date the value names, that is the date, whatever language
// reads it now: "listopad" is October when Croatian wrote it, for a Polish reader too. Otherwise
// ReadStoredDate reads it in the reader's languages first: a date written by an earlier version
// (no value), or changed since by hand or by an earlier version, which keeps the value it does
// not know of beside a date of its own.
std::optional<DateValue> ReadStoredEventDate(const QString& text, const QString& languageValue,
                                             const QLocale& locale);

} // namespace tarrowby
