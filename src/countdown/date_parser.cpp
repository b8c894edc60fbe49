// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// CDate: every text form of a date that the program reads back, from the date box or the settings.

#include "date_functions.h"
#include "language/translation_choice.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace tarrowby {

namespace {

struct MonthName
{
    QString folded;
    int month;
};

using MonthNames = std::vector<MonthName>;

void appendMonthNames(MonthNames& names, const QLocale& source)
{
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString& name :
                 {source.monthName(month, form), source.standaloneMonthName(month, form)}) {
                const QString folded = name.simplified().toCaseFolded();
                if (!folded.isEmpty())
                    names.push_back({folded, month});
            }
        }
    }
}

// Longest first, so that a name that is the start of another never cuts it short.
MonthNames longestFirst(MonthNames names)
{
    std::stable_sort(names.begin(), names.end(), [](const MonthName& a, const MonthName& b) {
        return a.folded.size() > b.folded.size();
    });
    return names;
}

MonthNames monthNames(const QLocale& locale)
{
    MonthNames names;
    appendMonthNames(names, locale);
    appendMonthNames(names, QLocale::c());
    return longestFirst(std::move(names));
}

// The locale's own language, then the user's other languages in order of preference.
QList<QLocale> ownLocales(const QLocale& locale)
{
    QList<QLocale> locales{locale};
    for (const QString& language : locale.uiLanguages()) {
        const QLocale other(language);
        if (!locales.contains(other))
            locales.append(other);
    }
    return locales;
}

// The month names of `sources`, the first language's month where one word names different
// months in two of them.
MonthNames firstMonthNames(const QList<QLocale>& sources)
{
    MonthNames all;
    QSet<QString> seen;
    for (const QLocale& source : sources) {
        MonthNames own;
        appendMonthNames(own, source);
        for (MonthName& name : own) {
            if (!seen.contains(name.folded)) {
                seen.insert(name.folded);
                all.push_back(std::move(name));
            }
        }
    }
    return longestFirst(std::move(all));
}

// The languages the program is translated into, whose users are the likeliest to have stored a
// date: a dozen, quick to gather.
QList<QLocale> translatedLocales()
{
    QList<QLocale> locales;
    for (const QString& language : TranslatedLanguages())
        locales.append(QLocale(language));
    return locales;
}

const MonthNames& translatedLanguages()
{
    static const MonthNames names = firstMonthNames(translatedLocales());
    return names;
}

// Every language Qt knows, some hundreds, the translated ones first as above.
const MonthNames& everyLanguage()
{
    static const MonthNames names = firstMonthNames(
        translatedLocales() +
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory));
    return names;
}

// Two-digit years read as the run-time always read them: 00-29 are 2000-2029, 30-99 1930-1999.
int expandYear(int year, qsizetype digits)
{
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<int> hourOfDay(int hour, const QString& meridiem)
{
    if (meridiem.isEmpty())
        return hour <= 23 ? std::optional(hour) : std::nullopt;
    if (hour < 1 || hour > 12)
        return std::nullopt;
    const bool pm = meridiem == u"pm";
    return hour % 12 + (pm ? 12 : 0);
}

// After the month name: "d, yyyy", then optionally "h:mm[:ss] [AM|PM]".
std::optional<DateValue> parseAfterMonth(int month, QStringView rest)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^ ?([0-9]{1,2}) ?,? ?([0-9]{1,4})(?: ?([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))? ?(am|pm)?)?$)"));
    const QRegularExpressionMatch match = pattern.match(rest.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const int year = expandYear(match.capturedView(2).toInt(), match.capturedView(2).size());
    int hour = 0;
    if (match.hasCaptured(3)) {
        const auto hours = hourOfDay(match.capturedView(3).toInt(), match.captured(6));
        if (!hours)
            return std::nullopt;
        hour = *hours;
    } else if (match.hasCaptured(6)) {
        return std::nullopt;
    }
    return DateValue::fromParts(year, month, match.capturedView(1).toInt(), hour,
                                match.capturedView(4).toInt(), match.capturedView(5).toInt());
}

std::optional<DateValue> parseMonthNamePattern(const QString& simplified, const MonthNames& names)
{
    const QString folded = simplified.toCaseFolded();
    for (const MonthName& name : names) {
        if (!folded.startsWith(name.folded))
            continue;
        const QStringView rest = QStringView(folded).mid(name.folded.size());
        if (!rest.isEmpty() && rest.front() != u' ')
            continue;
        if (auto value = parseAfterMonth(name.month, rest))
            return value;
    }
    return std::nullopt;
}

std::optional<DateValue> parseIso(const QString& simplified)
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?)"
            R"((?:[.,][0-9]+)? ?(Z|[+-][0-9]{2}(?::?[0-9]{2})?)?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(simplified);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    const QTime time(match.capturedView(4).toInt(), match.capturedView(5).toInt(),
                     match.capturedView(6).toInt());
    if (!match.hasCaptured(7))
        return DateValue::fromDateTime(date, time);

    // An explicit offset names a moment; the event is kept in local time.
    const QString zone = match.captured(7);
    int offset = 0;
    if (zone.compare(u"z", Qt::CaseInsensitive) != 0) {
        const QString digits = QString(zone).remove(u':');
        const int hours = digits.mid(1, 2).toInt();
        const int minutes = digits.size() > 3 ? digits.mid(3, 2).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offset = (hours * 60 + minutes) * 60 * (digits.front() == u'-' ? -1 : 1);
    }
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime local = QDateTime(date, time, QTimeZone(offset)).toLocalTime();
    return DateValue::fromDateTime(local.date(), local.time());
}

bool hasTwoDigitYear(const QString& format)
{
    return format.contains(u"yy") && !format.contains(u"yyyy");
}

std::optional<DateValue> fromLocaleForm(QDate date, QTime time, const QString& format)
{
    if (date.isValid() && hasTwoDigitYear(format) && date.year() >= 1900 && date.year() <= 1999)
        date = date.addYears(expandYear(date.year() - 1900, 2) - date.year());
    return DateValue::fromDateTime(date, time);
}

std::optional<DateValue> parseLocaleForms(const QString& text, const QLocale& locale)
{
    for (const QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString dateTimeFormat = locale.dateTimeFormat(form);
        const QDateTime dateTime = locale.toDateTime(text, dateTimeFormat);
        if (dateTime.isValid())
            return fromLocaleForm(dateTime.date(), dateTime.time(), dateTimeFormat);
        const QString dateFormat = locale.dateFormat(form);
        const QDate date = locale.toDate(text, dateFormat);
        if (date.isValid())
            return fromLocaleForm(date, QTime(0, 0), dateFormat);
    }
    return std::nullopt;
}

} // namespace

std::optional<DateValue> CDate(const QString& text, const QLocale& locale)
{
    // simplified() folds runs of blanks and line breaks, so hand-edited and pasted text with
    // stray spaces still reads.
    const QString simplified = text.simplified();
    if (simplified.isEmpty())
        return std::nullopt;
    if (auto value = parseMonthNamePattern(simplified, monthNames(locale)))
        return value;
    if (auto value = parseIso(simplified))
        return value;
    // Some locales' own forms hold a double space, which simplified() would have folded away.
    const QString trimmed = text.trimmed();
    if (auto value = parseLocaleForms(trimmed, locale))
        return value;
    if (trimmed == simplified)
        return std::nullopt;
    return parseLocaleForms(simplified, locale);
}

std::optional<DateValue> ReadStoredDate(const QString& text, const QLocale& locale)
{
    const QString simplified = text.simplified();
    if (simplified.isEmpty())
        return std::nullopt;
    for (const QLocale& own : ownLocales(locale)) {
        MonthNames names;
        appendMonthNames(names, own);
        if (auto value = parseMonthNamePattern(simplified, longestFirst(std::move(names))))
            return value;
    }
    if (auto value = CDate(text, locale))
        return value;
    if (auto value = parseMonthNamePattern(simplified, translatedLanguages()))
        return value;
    return parseMonthNamePattern(simplified, everyLanguage());
}

std::optional<DateValue> ReadDateIn(const QString& text, const QLocale& language)
{
    MonthNames names;
    appendMonthNames(names, language);
    return parseMonthNamePattern(text.simplified(), longestFirst(std::move(names)));
}

} // namespace tarrowby
