// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/date_functions.h"
#include "support/date_languages.h"
#include "support/fake_clock.h"

#include <QTest>

using namespace tarrowby;

// Tests the date helpers built on DateValue, a count of seconds that turns negative before the
// zero day. Now and Date read a Clock, DateAdd and DateDiff do calendar arithmetic, Format writes
// the stored text form, and CDate and ReadStoredDate parse text back. Text that Format writes in
// one locale must read back through CDate in that locale. ReadStoredDate must read it for every
// pairing of DateSavingLanguages and DateReadingLanguages. The rows reach the ends of the accepted
// year range, 100 to 9999, and cover the rejection of impossible dates and stray text.
class DateFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void nowAndDate_data();
    void nowAndDate();
    void dateAddKeepsTimeOfDay();
    void dateDiff_data();
    void dateDiff();
    void format_data();
    void format();
    void cdateAccepts_data();
    void cdateAccepts();
    void cdateRejects_data();
    void cdateRejects();
    void roundTripInEveryLocale();
    void storedDateInAnyLanguage_data();
    void storedDateInAnyLanguage();
    void storedDateNamesTheUsersMonth_data();
    void storedDateNamesTheUsersMonth();
    void storedDateUnread_data();
    void storedDateUnread();
};

// Registers both types so QFETCH can carry them through the data columns.
Q_DECLARE_METATYPE(tarrowby::DateValue)
Q_DECLARE_METATYPE(tarrowby::DateInterval)

void DateFunctionsTest::nowAndDate_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<DateValue>("now");
    QTest::addColumn<DateValue>("today");

    const DateValue noon = at(2006, 7, 5, 12, 0, 0);
    // Now drops the fraction of a second, and Date cuts the same reading back to midnight of its
    // day.
    QTest::newRow("milliseconds are dropped")
        << noon.seconds * 1000 + 999 << noon << at(2006, 7, 5);
    // Before the zero day the seconds are negative: truncating towards zero would land a second
    // (and a day) late.
    const DateValue early = at(1899, 12, 29, 23, 59, 59);
    // The expected today is the 29th, showing that Date floors the negative seconds as well.
    QTest::newRow("before the zero day") << early.seconds * 1000 + 500 << early << at(1899, 12, 29);
    // Exactly midnight already belongs to the new day, the lower edge of Date's range.
    QTest::newRow("midnight is already today")
        << at(2026, 1, 1).seconds * 1000 << at(2026, 1, 1) << at(2026, 1, 1);
}

void DateFunctionsTest::nowAndDate()
{
    QFETCH(qint64, milliseconds);
    QFETCH(DateValue, now);
    QFETCH(DateValue, today);

    FakeClock clock;
    clock.advanceMilliseconds(milliseconds);
    QCOMPARE(Now(clock), now);
    QCOMPARE(Date(clock), today);
}

void DateFunctionsTest::dateAddKeepsTimeOfDay()
{
    // Calendar days, not 24-hour periods of a time zone: a daylight-saving change in between
    // moves nothing.
    QCOMPARE(DateAdd(DateInterval::Day, 30, at(2026, 3, 15, 8, 30, 0)), at(2026, 4, 14, 8, 30, 0));
    // Thirty days from 12 December 2027 run past the year end into 2028.
    QCOMPARE(DateAdd(DateInterval::Day, 30, at(2027, 12, 12)), at(2028, 1, 11));
    // A negative count goes back: the day before 1 March 2024 is the leap day.
    QCOMPARE(DateAdd(DateInterval::Day, -1, at(2024, 3, 1)), at(2024, 2, 29));
}

void DateFunctionsTest::dateDiff_data()
{
    QTest::addColumn<DateInterval>("interval");
    QTest::addColumn<DateValue>("from");
    QTest::addColumn<DateValue>("to");
    QTest::addColumn<qint64>("expected");

    const auto day = DateInterval::Day;
    const auto hour = DateInterval::Hour;
    const auto minute = DateInterval::Minute;
    const auto second = DateInterval::Second;

    // Boundaries passed, not whole periods elapsed.
    QTest::newRow("d over midnight, 20 minutes")
        << day << at(2026, 5, 1, 23, 50) << at(2026, 5, 2, 0, 10) << qint64(1);
    // Hours count hour marks the same way: 23:50 to 00:10 crosses only the midnight mark.
    QTest::newRow("h over midnight, 20 minutes")
        << hour << at(2026, 5, 1, 23, 50) << at(2026, 5, 2, 0, 10) << qint64(1);
    QTest::newRow("n over midnight, 20 minutes")
        << minute << at(2026, 5, 1, 23, 50) << at(2026, 5, 2, 0, 10) << qint64(20);
    QTest::newRow("d one second over midnight")
        << day << at(2026, 5, 1, 23, 59, 59) << at(2026, 5, 2) << qint64(1);
    QTest::newRow("d within one day")
        << day << at(2026, 5, 1) << at(2026, 5, 1, 23, 59, 59) << qint64(0);
    // From 10:59:59 to 11:00, each of hour, minute and second gives 1, because each crosses
    // exactly one boundary of its unit.
    QTest::newRow("h one second over the hour")
        << hour << at(2026, 5, 1, 10, 59, 59) << at(2026, 5, 1, 11) << qint64(1);
    QTest::newRow("n one second over the hour")
        << minute << at(2026, 5, 1, 10, 59, 59) << at(2026, 5, 1, 11) << qint64(1);
    QTest::newRow("s one second over the hour")
        << second << at(2026, 5, 1, 10, 59, 59) << at(2026, 5, 1, 11) << qint64(1);
    QTest::newRow("h within the hour")
        << hour << at(2026, 5, 1, 10) << at(2026, 5, 1, 10, 59, 59) << qint64(0);
    // Reversed arguments give the negative of the forward count.
    QTest::newRow("d backwards is negative")
        << day << at(2026, 5, 2, 0, 10) << at(2026, 5, 1, 23, 50) << qint64(-1);
    QTest::newRow("s backwards is negative")
        << second << at(2026, 5, 1, 11) << at(2026, 5, 1, 10, 59, 59) << qint64(-1);
    // Across the zero day, where the seconds change sign, days still count calendar midnights:
    // 23:00 on the 29th to 01:00 on the 30th gives 1.
    QTest::newRow("d across the zero day")
        << day << at(1899, 12, 29, 23) << at(1899, 12, 30, 1) << qint64(1);
    QTest::newRow("h across the zero day")
        << hour << at(1899, 12, 29, 23, 30) << at(1899, 12, 30, 0, 30) << qint64(1);
    // 28 February to 1 March 2024 passes the leap day, so two midnights are crossed.
    QTest::newRow("d leap day") << day << at(2024, 2, 28) << at(2024, 3, 1) << qint64(2);
    // Far past what 32 bits hold in seconds (about 68 years).
    const qint64 days = QDate(100, 1, 1).daysTo(QDate(9999, 12, 31));
    // The expected value is the whole days from 1 January 100 to 31 December 9999 times 86400,
    // plus the 86399 seconds up to 23:59:59.
    QTest::newRow("s from year 100 to 9999")
        << second << at(100, 1, 1) << at(9999, 12, 31, 23, 59, 59) << days * 86400 + 86399;
    // Backwards, the start's time of day does not matter, since only midnights crossed count:
    // exactly -days.
    QTest::newRow("d from year 9999 back to 100")
        << day << at(9999, 12, 31, 23, 59, 59) << at(100, 1, 1) << -days;
}

void DateFunctionsTest::dateDiff()
{
    QFETCH(DateInterval, interval);
    QFETCH(DateValue, from);
    QFETCH(DateValue, to);
    QFETCH(qint64, expected);

    QCOMPARE(DateDiff(interval, from, to), expected);
}

void DateFunctionsTest::format_data()
{
    QTest::addColumn<DateValue>("value");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    // The stored pattern is the month name, day, comma and year, two spaces, then a 12-hour time.
    // The hour has no leading zero, while minutes and seconds have two digits.
    QTest::newRow("evening") << at(2006, 7, 5, 23, 15, 45) << "en_US"
                             << "July 5, 2006  11:15:45 PM";
    // Midnight prints as 12 AM and noon as 12 PM, cases that CDate must map back.
    QTest::newRow("midnight") << at(2006, 7, 5) << "en_US"
                              << "July 5, 2006  12:00:00 AM";
    QTest::newRow("noon") << at(2006, 7, 5, 12) << "en_US"
                          << "July 5, 2006  12:00:00 PM";
    // en_GB gets the same month-first English pattern.
    QTest::newRow("one in the morning") << at(2026, 12, 31, 1, 2, 3) << "en_GB"
                                        << "December 31, 2026  1:02:03 AM";
    // The default DateValue formats as midnight on 30 December 1899.
    QTest::newRow("zero value") << DateValue{} << "en_US"
                                << "December 30, 1899  12:00:00 AM";
    // Years below 1000 are padded to four digits.
    QTest::newRow("year 100 has four digits") << at(100, 1, 1) << "en_US"
                                              << "January 1, 0100  12:00:00 AM";
    // German changes only the month name to Juli; the rest of the pattern is unchanged.
    QTest::newRow("month in the user's language") << at(2006, 7, 5, 23, 15, 45) << "de_DE"
                                                  << "Juli 5, 2006  11:15:45 PM";
    // Only the month name follows the language: digits and AM/PM stay as they are, so the text
    // reads back on any machine.
    QTest::newRow("arabic keeps ascii digits")
        << at(2006, 7, 5, 9, 5, 7) << "ar_EG"
        << QLocale(QStringLiteral("ar_EG")).standaloneMonthName(7) +
               QLatin1String(" 5, 2006  9:05:07 AM");
}

void DateFunctionsTest::format()
{
    QFETCH(DateValue, value);
    QFETCH(QString, localeName);
    QFETCH(QString, expected);

    QCOMPARE(Format(value, QLocale(localeName)), expected);
}

void DateFunctionsTest::cdateAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<DateValue>("expected");

    const DateValue evening = at(2006, 7, 5, 23, 15, 45);
    QTest::newRow("pattern") << "July 5, 2006  11:15:45 PM"
                             << "en_US" << evening;
    // Month names and AM/PM match in any letter case.
    QTest::newRow("any letter case") << "jULY 5, 2006  11:15:45 pm"
                                     << "en_US" << evening;
    // Spacing is loose: extra spaces, a missing space before PM, and a space before the comma are
    // all read.
    QTest::newRow("stray spaces") << "  July  5 ,2006 11:15:45PM "
                                  << "en_US" << evening;
    QTest::newRow("12 AM is midnight") << "July 5, 2006  12:00:00 AM"
                                       << "en_US" << at(2006, 7, 5);
    QTest::newRow("12 PM is noon") << "July 5, 2006  12:00:00 PM"
                                   << "en_US" << at(2006, 7, 5, 12);
    // Seconds and AM/PM are optional, and a time without AM/PM is read on a 24-hour clock.
    QTest::newRow("no seconds") << "July 5, 2006 11:15 PM"
                                << "en_US" << at(2006, 7, 5, 23, 15);
    QTest::newRow("24-hour clock") << "July 5, 2006 23:15:45"
                                   << "en_US" << evening;
    QTest::newRow("no time is midnight") << "July 5, 2006"
                                         << "en_US" << at(2006, 7, 5);
    QTest::newRow("short month name") << "Jul 5, 2006"
                                      << "en_US" << at(2006, 7, 5);
    // In this row a two-digit year is read as 20xx: 26 gives 2026.
    QTest::newRow("two-digit year is this century") << "December 25, 26"
                                                    << "en_US" << at(2026, 12, 25);
    QTest::newRow("locale month") << "Juli 5, 2006  11:15:45 PM"
                                  << "de_DE" << evening;
    // English month names are accepted whatever the locale.
    QTest::newRow("english month in another locale") << "July 5, 2006  11:15:45 PM"
                                                     << "de_DE" << evening;
    // Russian has a format form and a stand-alone form for each month, and both are accepted.
    QTest::newRow("format form of a month") << "июля 5, 2006  11:15:45 PM"
                                            << "ru_RU" << evening;
    QTest::newRow("stand-alone form of a month") << "Июль 5, 2006  11:15:45 PM"
                                                 << "ru_RU" << evening;
    // Besides the stored pattern, ISO dates (with a T or a space before the time) and the locale's
    // own short and long date formats are tried.
    QTest::newRow("iso date") << "2006-07-05"
                              << "en_US" << at(2006, 7, 5);
    QTest::newRow("iso date and time") << "2006-07-05T23:15:45"
                                       << "en_US" << evening;
    QTest::newRow("iso with a space") << "2006-07-05 23:15"
                                      << "en_US" << at(2006, 7, 5, 23, 15);
    QTest::newRow("locale short date, two-digit year") << "7/5/06"
                                                       << "en_US" << at(2006, 7, 5);
    QTest::newRow("locale short date") << "05.07.06"
                                       << "de_DE" << at(2006, 7, 5);
    QTest::newRow("locale long date") << "Wednesday, July 5, 2006"
                                      << "en_US" << at(2006, 7, 5);
    QTest::newRow("locale short date and time") << "05.07.06 23:15"
                                                << "de_DE" << at(2006, 7, 5, 23, 15);
    // The C locale also reads the English pattern.
    QTest::newRow("C locale") << "July 5, 2006  11:15:45 PM"
                              << "C" << evening;
    QTest::newRow("29 February of a leap year") << "February 29, 2024"
                                                << "en_US" << at(2024, 2, 29);
}

void DateFunctionsTest::cdateAccepts()
{
    QFETCH(QString, text);
    QFETCH(QString, localeName);
    QFETCH(DateValue, expected);

    const auto value = CDate(text, QLocale(localeName));
    QVERIFY2(value, qPrintable(text));
    // Both sides go through C-locale Format, so a mismatch shows up as readable text.
    QCOMPARE(Format(*value, QLocale::c()), Format(expected, QLocale::c()));
}

void DateFunctionsTest::cdateRejects_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   \n ";
    // Impossible calendar days, such as 30 February or 29 February of a common year, are rejected.
    QTest::newRow("30 February") << "February 30, 2026  10:00:00 AM";
    QTest::newRow("29 February of a common year") << "February 29, 2027";
    // 13 PM and 0:30 AM fall outside the 1 to 12 hours a 12-hour clock allows.
    QTest::newRow("13 PM") << "July 5, 2006  13:00:00 PM";
    QTest::newRow("0:30 AM") << "July 5, 2006  0:30:00 AM";
    QTest::newRow("minute 60") << "July 5, 2006  11:60:00 PM";
    // Hour 24 is rejected even on the 24-hour clock.
    QTest::newRow("hour 24") << "July 5, 2006 24:00";
    QTest::newRow("day 32") << "July 32, 2006";
    // AM needs a time before it.
    QTest::newRow("AM without a time") << "July 5, 2006 AM";
    // Years outside 100 to 9999 are rejected; those are the ends that the round-trip rows use.
    QTest::newRow("year before 100") << "July 5, 0099";
    QTest::newRow("year after 9999") << "July 5, 10000";
    QTest::newRow("iso month 13") << "2006-13-05";
    QTest::newRow("no month") << "5, 2006  11:15:45 PM";
    QTest::newRow("unknown month") << "Smarch 5, 2006";
    // The whole string must parse: words after a complete date make it fail.
    QTest::newRow("trailing words") << "July 5, 2006 and then some";
    QTest::newRow("words") << "next Tuesday";
    QTest::newRow("number") << "42";
}

void DateFunctionsTest::cdateRejects()
{
    QFETCH(QString, text);

    // Each text must fail in English, German and the C locale alike, so a rejection does not
    // depend on one locale's formats.
    for (const char* name : {"en_US", "de_DE", "C"}) {
        const auto value = CDate(text, QLocale(QLatin1String(name)));
        QVERIFY2(!value, qPrintable(QStringLiteral("%1 read as %2 in %3")
                                        .arg(text, value ? Format(*value, QLocale::c()) : QString(),
                                             QLatin1String(name))));
    }
}

void DateFunctionsTest::roundTripInEveryLocale()
{
    // Midnight, noon, the last second of a day, a leap day and both ends of the year range.
    const QList<DateValue> dates = {
        at(2006, 7, 5),
        at(2006, 7, 5, 12),
        at(2006, 7, 5, 23, 59, 59),
        at(2024, 2, 29, 6, 7, 8),
        at(2026, 1, 1),
        at(2026, 12, 31, 13, 1, 2),
        at(100, 1, 1),
        at(9999, 12, 31, 23, 59, 59),
    };
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Every locale Qt knows; the size check keeps the loop from passing while empty.
    QVERIFY(locales.size() > 100);
    for (const QLocale& locale : locales) {
        for (const DateValue date : dates) {
            const QString text = Format(date, locale);
            const auto back = CDate(text, locale);
            // Each date must come back to the exact second through Format and CDate of the same
            // locale.
            QVERIFY2(back && *back == date, qPrintable(QStringLiteral("%1: \"%2\" read back as %3")
                                                           .arg(locale.name(), text,
                                                                back ? Format(*back, QLocale::c())
                                                                     : QStringLiteral("nothing"))));
        }
    }
}

void DateFunctionsTest::storedDateInAnyLanguage_data()
{
    QTest::addColumn<QString>("saver");
    QTest::addColumn<QString>("reader");
    // Each pair of saving and reading languages becomes its own row, so a failure names the pair.
    for (const QString& saver : DateSavingLanguages) {
        for (const QString& reader : DateReadingLanguages)
            QTest::addRow("%s read in %s", qPrintable(saver), qPrintable(reader))
                << saver << reader;
    }
}

void DateFunctionsTest::storedDateInAnyLanguage()
{
    QFETCH(QString, saver);
    QFETCH(QString, reader);

    // Every month's name, as the settings keep it.
    for (int month = 1; month <= 12; ++month) {
        // 18:30 brings in PM. Each month's name is written by the saver's Format and read with the
        // reader's locale.
        const DateValue date = at(2027, month, 5, 18, 30);
        const QString text = Format(date, QLocale(saver));
        const auto read = ReadStoredDate(text, QLocale(reader));
        QVERIFY2(read && *read == date,
                 qPrintable(QStringLiteral("\"%1\" read as %2")
                                .arg(text, read ? Format(*read, QLocale::c()) : QString())));
    }
}

void DateFunctionsTest::storedDateNamesTheUsersMonth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("month");

    // "listopad" is October in Croatian, November in Polish and Czech.
    const QString listopad = QStringLiteral("listopad 5, 2027  6:30:00 PM");
    // An ambiguous month name is read in the reader's own language when that language has the
    // word.
    QTest::newRow("Croatian reader") << listopad << "hr_HR" << 10;
    QTest::newRow("Polish reader") << listopad << "pl_PL" << 11;
    QTest::newRow("Czech reader") << listopad << "cs_CZ" << 11;
    // Nobody's own word: the program's languages (Polish) come before the rest (Croatian).
    QTest::newRow("C reader") << listopad << "C" << 11;
    // German has no month of that name and gets the same November as the C reader.
    QTest::newRow("German reader") << listopad << "de_DE" << 11;
    // An English name is English to everybody.
    QTest::newRow("English in Croatian") << QStringLiteral("October 5, 2027") << "hr_HR" << 10;
}

void DateFunctionsTest::storedDateNamesTheUsersMonth()
{
    QFETCH(QString, text);
    QFETCH(QString, reader);
    QFETCH(int, month);

    const auto read = ReadStoredDate(text, QLocale(reader));
    QVERIFY(read);
    // Only month and day are checked; what matters is which language's month the name was read as.
    QCOMPARE(read->date().month(), month);
    QCOMPARE(read->date().day(), 5);
}

void DateFunctionsTest::storedDateUnread_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("no language's month") << "Smarch 5, 2027  6:30:00 PM";
    // A month name alone has neither day nor year.
    QTest::newRow("a month's name alone") << "Juli";
    // A real German month with an impossible day still fails.
    QTest::newRow("30 February in German") << "Februar 30, 2027";
    QTest::newRow("words") << "nächsten Dienstag";
}

void DateFunctionsTest::storedDateUnread()
{
    QFETCH(QString, text);

    // Each text must fail for every reading language, not only some.
    for (const QString& reader : DateReadingLanguages) {
        const auto read = ReadStoredDate(text, QLocale(reader));
        QVERIFY2(!read, qPrintable(reader + QStringLiteral(": ") + Format(*read, QLocale::c())));
    }
}

QTEST_GUILESS_MAIN(DateFunctionsTest)
#include "date_functions_test.moc"
