// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// A stored event date reads back as the same day whatever language reads it, also where one
// word names different months in two languages ("listopad": October in Croatian, November in
// Polish and Czech); and a date that an earlier version rewrote is read as that version meant.

#include "countdown/date_functions.h"
#include "settings/date_language.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/date_languages.h"
#include "support/fake_clock.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

// Registers DateValue with Qt's meta-type system, which QTest needs before it can hold the
// expected dates of languageThatNoLongerFitsTheDate_data in a data column.
Q_DECLARE_METATYPE(tarrowby::DateValue)

class StoredDateLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readInTheLanguageThatWroteIt_data();
    void readInTheLanguageThatWroteIt();
    void savedInOneLanguageReadInAnother_data();
    void savedInOneLanguageReadInAnother();
    void languageThatNoLongerFitsTheDate_data();
    void languageThatNoLongerFitsTheDate();
    void textKeptAsItStoodHasNoLanguage();

private:
    SettingsStore store(const QString& language) const;
    QString confPath() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClock m_clock{at(2026, 7, 5, 15, 30)};
};

// QTest runs init before each test function and before each data row, so every row starts from a
// new empty folder and no settings file is left over from the row before.
void StoredDateLanguageTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Every store made here shares the one folder and the fixed clock and differs only in its locale.
// That is how a date saved by one language's store reaches another language's store through the
// same file.
SettingsStore StoredDateLanguageTest::store(const QString& language) const
{
    return SettingsStore(SettingsLocationInFolder(m_dir->path()), m_clock, QLocale(language));
}

QString StoredDateLanguageTest::confPath() const
{
    // The path the tests expect the store to use inside the folder. It is written to directly to
    // plant older or odd contents, and read back to check what a save left.
    return m_dir->filePath(QStringLiteral("Tarrowby/tarrowby.conf"));
}

// The loading tests start from eventOn(2030-01-01), a date no row expects, so a passing comparison
// cannot come from the record's starting value left in place.
static EventRecord eventOn(DateValue date)
{
    EventRecord record;
    record.SettingsSection = QStringLiteral("tarrowby");
    record.EventDate = date;
    record.SignatureFile = QStringLiteral("/tmp/sig.txt");
    return record;
}

// Those that share "listopad", and some whose month names depend on more than the language.
static const QStringList MoreLanguages = {
    QStringLiteral("hr_HR"),   QStringLiteral("pl_PL"), QStringLiteral("cs_CZ"),
    QStringLiteral("sr_Latn"), QStringLiteral("de_AT"),
};

void StoredDateLanguageTest::readInTheLanguageThatWroteIt_data()
{
    QTest::addColumn<QString>("saver");
    QTest::addColumn<QString>("reader");
    // Crosses every saving language with every reading language, each list widened by
    // MoreLanguages, giving rows named like "hr_HR read in pl_PL".
    for (const QString& saver : DateSavingLanguages + MoreLanguages) {
        for (const QString& reader : DateReadingLanguages + MoreLanguages) {
            QTest::addRow("%s read in %s", qPrintable(saver), qPrintable(reader))
                << saver << reader;
        }
    }
}

void StoredDateLanguageTest::readInTheLanguageThatWroteIt()
{
    QFETCH(QString, saver);
    QFETCH(QString, reader);

    // Covers the 5th of each month of 2027 at 18:30, so every month name is written at least once,
    // "listopad" included. DateLanguageValue records which language wrote the text, and that
    // record lets the reader settle a word that is ambiguous.
    for (int month = 1; month <= 12; ++month) {
        const DateValue date = at(2027, month, 5, 18, 30);
        const QString text = Format(date, QLocale(saver));
        const auto read =
            ReadStoredEventDate(text, DateLanguageValue(date, QLocale(saver)), QLocale(reader));
        // Shows the stored text and what it was read as, formatted in the C locale, or "nothing"
        // when the read gave no date.
        QVERIFY2(read == date, qPrintable(QStringLiteral("\"%1\" read as %2")
                                              .arg(text, read ? Format(*read, QLocale::c())
                                                              : QStringLiteral("nothing"))));
    }
}

void StoredDateLanguageTest::savedInOneLanguageReadInAnother_data()
{
    QTest::addColumn<QString>("saver");
    QTest::addColumn<QString>("reader");

    // Three savers, each read in the same three languages and in C, en_US and de_DE, make 3 × 6 =
    // 18 rows.
    const QStringList listopad = {QStringLiteral("hr_HR"), QStringLiteral("pl_PL"),
                                  QStringLiteral("cs_CZ")};
    for (const QString& saver : listopad) {
        for (const QString& reader :
             listopad + QStringList{QStringLiteral("C"), QStringLiteral("en_US"),
                                    QStringLiteral("de_DE")}) {
            QTest::addRow("%s read in %s", qPrintable(saver), qPrintable(reader))
                << saver << reader;
        }
    }
}

// Through the store, and back: what the reader saves in its own words, the saver reads again.
void StoredDateLanguageTest::savedInOneLanguageReadInAnother()
{
    QFETCH(QString, saver);
    QFETCH(QString, reader);

    SettingsStore saving = store(saver);
    SettingsStore reading = store(reader);
    // October and November are the two months "listopad" can stand for. Comparing in the C locale
    // keeps the check independent of either store's language.
    for (const int month : {10, 11}) {
        const DateValue date = at(2027, month, 5, 18, 30);
        QVERIFY(saving.SaveSettings(eventOn(date)));
        EventRecord read = eventOn(at(2030, 1, 1));
        QCOMPARE(reading.LoadStoredEvent(read), SettingsStore::StoredEvent::Set);
        QCOMPARE(Format(read.EventDate, QLocale::c()), Format(date, QLocale::c()));

        QVERIFY(reading.SaveSettings(read));
        EventRecord again = eventOn(at(2030, 1, 1));
        QCOMPARE(saving.LoadStoredEvent(again), SettingsStore::StoredEvent::Set);
        QCOMPARE(Format(again.EventDate, QLocale::c()), Format(date, QLocale::c()));
    }
}

void StoredDateLanguageTest::languageThatNoLongerFitsTheDate_data()
{
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QString>("language"); // null: no such key
    QTest::addColumn<QString>("reader");
    QTest::addColumn<DateValue>("date");

    // The language key holds a language code and then the date it wrote. For example, "hr
    // 2027-10-05T00:00:00" agrees with listopad5 read in Croatian, so even a Polish reader gets
    // October.
    const QString croatianOctober = QStringLiteral("hr 2027-10-05T00:00:00");
    const QString listopad5 = QStringLiteral("listopad 5, 2027  12:00:00 AM");
    QTest::newRow("the language that wrote it")
        << listopad5 << croatianOctober << "pl_PL" << at(2027, 10, 5);
    // With no key, the reader's own language decides: Polish reads "listopad" as November, while
    // Croatian, two rows down, reads it as October.
    QTest::newRow("no language: an earlier version wrote it")
        << listopad5 << QString() << "pl_PL" << at(2027, 11, 5);
    QTest::newRow("no language, read in Croatian")
        << listopad5 << QString() << "hr_HR" << at(2027, 10, 5);
    // An earlier version in Polish set another date and left the Croatian key behind: read as
    // that version and its user meant it, and the Croatian user's own month in Croatian.
    const QString listopad20 = QStringLiteral("listopad 20, 2027  12:00:00 AM");
    QTest::newRow("another date beside the key, in Polish")
        << listopad20 << croatianOctober << "pl_PL" << at(2027, 11, 20);
    QTest::newRow("another date beside the key, in Croatian")
        << listopad20 << croatianOctober << "hr_HR" << at(2027, 10, 20);
    QTest::newRow("another time beside the key")
        << QStringLiteral("listopad 5, 2027  6:00:00 PM") << croatianOctober << "pl_PL"
        << at(2027, 11, 5, 18);
    // An earlier version in English rewrote it: the text is not Croatian at all.
    QTest::newRow("the same date in another language")
        << QStringLiteral("November 5, 2027  12:00:00 AM") << croatianOctober << "hr_HR"
        << at(2027, 11, 5);
    // In these last four rows the key is malformed, so it is passed over and the Polish reader
    // reads November as if no key were there.
    QTest::newRow("a language Qt does not know")
        << listopad5 << QStringLiteral("qq-Zzzz 2027-10-05T00:00:00") << "pl_PL" << at(2027, 11, 5);
    QTest::newRow("a language alone") << listopad5 << "hr"
                                      << "pl_PL" << at(2027, 11, 5);
    QTest::newRow("no date") << listopad5 << "hr 2027-13-05T00:00:00"
                             << "pl_PL" << at(2027, 11, 5);
    QTest::newRow("words") << listopad5 << "from Croatia, 5 October"
                           << "pl_PL" << at(2027, 11, 5);
}

void StoredDateLanguageTest::languageThatNoLongerFitsTheDate()
{
    QFETCH(QString, startDate);
    QFETCH(QString, language);
    QFETCH(QString, reader);
    QFETCH(DateValue, date);

    {
        // This QSettings is closed at the end of the braces, so its values are on disk before the
        // store opens the file.
        QSettings settings(confPath(), QSettings::IniFormat);
        settings.setValue(SettingsKey::StartDate, startDate);
        settings.setValue(SettingsKey::Filename, QStringLiteral("/tmp/sig.txt"));
        // A null language leaves the key out altogether, as a file from before the key existed
        // would have it.
        if (!language.isNull())
            settings.setValue(SettingsKey::StartDateLanguage, language);
    }
    EventRecord read = eventOn(at(2030, 1, 1));
    QCOMPARE(store(reader).LoadStoredEvent(read), SettingsStore::StoredEvent::Set);
    QCOMPARE(Format(read.EventDate, QLocale::c()), Format(date, QLocale::c()));
}

// A text that no language reads is saved back as it stood, and no language claims it.
void StoredDateLanguageTest::textKeptAsItStoodHasNoLanguage()
{
    SettingsStore settings = store(QStringLiteral("hr_HR"));
    EventRecord record = eventOn(at(2027, 10, 5));
    QVERIFY(settings.SaveSettings(record));
    // The first save, of a date that can be read, does write the language key, so the check at the
    // end shows it was removed, not just never written.
    QVERIFY(QSettings(confPath(), QSettings::IniFormat).contains(SettingsKey::StartDateLanguage));

    // UnreadDate stands in for a date text the store could not read. Saving it writes the text
    // back as StartDate without change.
    record.UnreadDate = QStringLiteral("Smarch 5, 2027");
    QVERIFY(settings.SaveSettings(record));
    const QSettings saved(confPath(), QSettings::IniFormat);
    QCOMPARE(saved.value(SettingsKey::StartDate).toString(), *record.UnreadDate);
    QVERIFY(!saved.contains(SettingsKey::StartDateLanguage));
}

// Builds a main on QCoreApplication, with no GUI, that runs every private slot above.
QTEST_GUILESS_MAIN(StoredDateLanguageTest)
#include "stored_date_language_test.moc"
