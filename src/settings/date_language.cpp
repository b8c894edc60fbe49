// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "date_language.h"

#include "countdown/date_functions.h"

#include <QStringList>

namespace tarrowby {

namespace {

// The date and time apart, not as a QDateTime, which would move a time that the local clocks
// skip.
QString isoText(DateValue date)
{
    return date.date().toString(Qt::ISODate) + u'T' + date.time().toString(Qt::ISODate);
}

std::optional<DateValue> fromIsoText(const QString& text)
{
    const QStringList parts = text.split(u'T');
    if (parts.size() != 2)
        return std::nullopt;
    return DateValue::fromDateTime(QDate::fromString(parts[0], Qt::ISODate),
                                   QTime::fromString(parts[1], Qt::ISODate));
}

} // namespace

QString DateLanguageValue(DateValue date, const QLocale& locale)
{
    // The BCP 47 name keeps the script and the country where they change the month names
    // (Serbian in Latin letters, Austrian German), which name() would lose.
    return locale.bcp47Name() + u' ' + isoText(date);
}

std::optional<DateValue> ReadStoredEventDate(const QString& text, const QString& languageValue,
                                             const QLocale& locale)
{
    const QStringList parts = languageValue.simplified().split(u' ');
    if (parts.size() == 2) {
        const auto named = fromIsoText(parts[1]);
        const auto read = ReadDateIn(text, QLocale(parts[0]));
        if (named && read == named)
            return named;
    }
    return ReadStoredDate(text, locale);
}

} // namespace tarrowby
