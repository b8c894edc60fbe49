// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/date_functions.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/fake_clock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

// init() gives every test a fresh temporary folder. store() builds a SettingsStore over that
// folder with a fixed fake clock and an en_US locale, so the first-run defaults and the date texts
// are the same on every run.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // This runs before each test function, so each test starts with no settings files at all.
    void init();
    void firstRunGetsDefaults();
    void emptyFilenameReplacesEverything();
    void flagConversion_data();
    void flagConversion();
    void handEditedFile();
    void fileThatIsNotSettings();
    void sectionsAreSeparate();
    void deleteMakesTheNextStartAFirstRun();
    void roundTrip();
    void storedDate_data();
    void storedDate();
    void unwritableStoreLosesNothing();
    void undecodableValueLosesNothingElse();
    void sectionFromExecutable_data();
    void sectionFromExecutable();

private:
    // The tests assume the store keeps each section in Tarrowby/<section>.conf below the folder.
    // The blocker file in unwritableStoreLosesNothing relies on the same layout.
    QString confPath(const QString& settingsSection) const;
    // It makes the Tarrowby folder first, because QFile cannot create a file in a folder that does
    // not exist.
    void writeConf(const QString& settingsSection, const QByteArray& contents) const;
    // Each call builds a new store over the same folder and clock. A store made later therefore
    // reads what an earlier one wrote.
    SettingsStore store();

    std::unique_ptr<QTemporaryDir> m_dir;
    // The clock's day fixes the first-run default. The default event is midnight thirty days
    // later.
    FakeClock m_clock{at(2006, 7, 5, 15, 30)};
    // Dates are written in this language. storedDate checks that texts saved in other languages
    // still read against it.
    const QLocale m_locale{QStringLiteral("en_US")};
};

void SettingsStoreTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString SettingsStoreTest::confPath(const QString& settingsSection) const
{
    return m_dir->filePath(QStringLiteral("Tarrowby/%1.conf").arg(settingsSection));
}

void SettingsStoreTest::writeConf(const QString& settingsSection, const QByteArray& contents) const
{
    QVERIFY(QDir().mkpath(QFileInfo(confPath(settingsSection)).path()));
    QFile file(confPath(settingsSection));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

SettingsStore SettingsStoreTest::store()
{
    return SettingsStore(SettingsLocationInFolder(m_dir->path()), m_clock, m_locale);
}

// Only the section is set and every other field keeps EventRecord's defaults. Tests set the fields
// they need before loading.
static EventRecord recordFor(const QString& settingsSection)
{
    EventRecord record;
    record.SettingsSection = settingsSection;
    return record;
}

void SettingsStoreTest::firstRunGetsDefaults()
{
    SettingsStore settings = store();
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    settings.LoadSettings(record);
    // It returns true when it applies the defaults. It also saves them, as the QSettings read
    // below shows.
    QVERIFY(settings.ApplyFirstRunDefaults(record));

    QCOMPARE(record.EventDate, at(2006, 8, 4));
    QCOMPARE(record.SignatureText, QStringLiteral("I Can't Wait!"));
#ifdef Q_OS_WIN
    // In the profile folder, spelt with backslashes: the top of drive C: takes no new files.
    QCOMPARE(record.SignatureFile,
             qEnvironmentVariable("USERPROFILE") + QStringLiteral("\\Vornak.txt"));
#else
    QCOMPARE(record.SignatureFile, QDir::home().filePath(QStringLiteral("Vornak.txt")));
#endif
    QVERIFY(record.IconFile.isEmpty());
    QCOMPARE(record.ShowHours + record.ShowMinutes + record.ShowSeconds, 0);

    // Reading the file with a plain QSettings checks what actually reached the disk. Every key in
    // AllSettingsKeys must be there after a first run.
    const QSettings saved(confPath(QStringLiteral("tarrowby")), QSettings::IniFormat);
    for (const QLatin1String key : AllSettingsKeys)
        QVERIFY2(saved.contains(key), key.data());
    // The stored format puts two spaces between the year and the time, and writes midnight as
    // 12:00:00 AM.
    QCOMPARE(saved.value(SettingsKey::StartDate).toString(),
             QStringLiteral("August 4, 2006  12:00:00 AM"));
    QCOMPARE(saved.value(SettingsKey::ShowHours).toString(), QStringLiteral("0"));

    // Having saved, the next start is no first run.
    EventRecord next = recordFor(QStringLiteral("tarrowby"));
    settings.LoadSettings(next);
    // The saved file now names a signature file, so loading it counts as no first run and the
    // defaulted date reads back unchanged.
    QVERIFY(!settings.ApplyFirstRunDefaults(next));
    QCOMPARE(next.EventDate, record.EventDate);
}

void SettingsStoreTest::emptyFilenameReplacesEverything()
{
    // Every key holds a value except Filename, which is empty.
    writeConf(QStringLiteral("tarrowby"), "[General]\n"
                                          "StartDate=\"January 1, 2030  9:00:00 AM\"\n"
                                          "Signature=Mine\nFilename=\nShowHours=1\nShowMinutes=1\n"
                                          "ShowSeconds=1\nIcon=/icons/a.ico\n");
    SettingsStore settings = store();
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    settings.LoadSettings(record);
    QCOMPARE(record.SignatureText, QStringLiteral("Mine"));
    // An empty Filename alone makes it a first run. The defaults then replace the signature, icon
    // and unit flags that were read.
    QVERIFY(settings.ApplyFirstRunDefaults(record));
    QCOMPARE(record.EventDate, at(2006, 8, 4));
    QCOMPARE(record.SignatureText, QStringLiteral("I Can't Wait!"));
    QVERIFY(record.IconFile.isEmpty());
    QCOMPARE(record.ShowHours + record.ShowMinutes + record.ShowSeconds, 0);
}

void SettingsStoreTest::flagConversion_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("flag");

    QTest::newRow("one") << QByteArray("1") << 1;
    // A quoted value with spaces around the digit still converts to 1, so the text is trimmed
    // before it is converted.
    QTest::newRow("spaces") << QByteArray("\" 1 \"") << 1;
    // Kept as read; only 1 shows a unit, and the window's check boxes tidy the rest.
    QTest::newRow("two") << QByteArray("2") << 2;
    QTest::newRow("minus one") << QByteArray("-1") << -1;
    // 7 is the value the test puts in the field before loading. Expecting 7 means the stored value
    // did not convert and the field kept what it held.
    QTest::newRow("not a number") << QByteArray("abc") << 7;
    // 70000 is outside qint16's range of -32768 to 32767, so it counts as not converting and does
    // not wrap around.
    QTest::newRow("too big for 16 bits") << QByteArray("70000") << 7;
    QTest::newRow("fraction") << QByteArray("1.5") << 7;
    QTest::newRow("empty") << QByteArray("") << 7;
    // Hand edits can hold Qt's own value syntax, which the store decodes before the program sees
    // it: a value that is no text, and a list whose length claims four billion entries.
    QTest::newRow("not text") << QByteArray("@Size(1 1)") << 7;
    QTest::newRow("list claiming four billion entries")
        << QByteArray("@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)") << 7;
}

void SettingsStoreTest::flagConversion()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, flag);

    writeConf(QStringLiteral("tarrowby"),
              "[General]\nShowHours=" + stored + "\nSignature=Still read\nShowMinutes=1\n");
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    record.ShowHours = 7; // what the field held before: kept when the value does not convert
    store().LoadSettings(record);
    QCOMPARE(int(record.ShowHours), flag);
    QCOMPARE(record.SignatureText, QStringLiteral("Still read"));
    QCOMPARE(int(record.ShowMinutes), 1);
}

void SettingsStoreTest::handEditedFile()
{
    // QFINDTESTDATA finds the fixture relative to the test's source or binary, so the test does
    // not depend on the directory it is run from.
    QFile fixture(QFINDTESTDATA("fixtures/hand_edited.conf"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    writeConf(QStringLiteral("tarrowby"), fixture.readAll());

    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    record.ShowSeconds = 1;
    SettingsStore settings = store();
    settings.LoadSettings(record);
    // The unquoted commas made lists of the date and the signature; both read as typed.
    QCOMPARE(record.EventDate, at(2006, 7, 5, 23, 15, 45));
    QCOMPARE(record.SignatureText, QStringLiteral("Ann Example, counting down"));
    QCOMPARE(record.SignatureFile, QStringLiteral("/home/ann/News/my signature.txt"));
    QCOMPARE(int(record.ShowHours), 1);
    QCOMPARE(int(record.ShowMinutes), 2);
    QCOMPARE(int(record.ShowSeconds), 1);
    // The fixture names a signature file, so applying defaults to it is no first run.
    QVERIFY(!settings.ApplyFirstRunDefaults(record));

    // A date in a language this machine does not read leaves the event as it was.
    writeConf(QStringLiteral("tarrowby"), "[General]\nStartDate=\"5. Juli 2006 23:15\"\n"
                                          "Filename=/tmp/sig.txt\n");
    // A different date goes in first, so the check below can tell a kept date from an overwritten
    // one.
    record.EventDate = at(2030, 1, 1);
    settings.LoadSettings(record);
    QCOMPARE(record.EventDate, at(2030, 1, 1));
    // The unread text goes into UnreadDate exactly as stored, while Filename from the same file is
    // still read.
    QCOMPARE(record.UnreadDate.value_or(QString()), QStringLiteral("5. Juli 2006 23:15"));
    QCOMPARE(record.SignatureFile, QStringLiteral("/tmp/sig.txt"));
}

void SettingsStoreTest::fileThatIsNotSettings()
{
    QFile fixture(QFINDTESTDATA("fixtures/not_a_settings_file.conf"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    writeConf(QStringLiteral("tarrowby"), fixture.readAll());

    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    record.EventDate = at(2030, 1, 1);
    SettingsStore settings = store();
    settings.LoadSettings(record);
    // The date already in the record is kept.
    QCOMPARE(record.EventDate, at(2030, 1, 1));
    // Nothing names a signature file, so the program starts afresh with the defaults.
    settings.ApplyFirstRunDefaults(record);
    QCOMPARE(record.SignatureText, QStringLiteral("I Can't Wait!"));
}

void SettingsStoreTest::sectionsAreSeparate()
{
    SettingsStore settings = store();
    EventRecord wedding = recordFor(QStringLiteral("wedding"));
    // No load comes first: the defaults are applied and saved straight into the wedding section's
    // file.
    settings.ApplyFirstRunDefaults(wedding);
    wedding.EventDate = at(2027, 6, 12, 14);
    QVERIFY(settings.SaveSettings(wedding));

    EventRecord holiday = recordFor(QStringLiteral("holiday"));
    settings.LoadSettings(holiday);
    // The holiday section has its own file, so it is still a first run even though wedding has
    // been saved.
    QVERIFY(settings.ApplyFirstRunDefaults(holiday));
    QCOMPARE(holiday.EventDate, at(2006, 8, 4));

    EventRecord again = recordFor(QStringLiteral("wedding"));
    settings.LoadSettings(again);
    QCOMPARE(again.EventDate, at(2027, 6, 12, 14));
}

void SettingsStoreTest::deleteMakesTheNextStartAFirstRun()
{
    SettingsStore settings = store();
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    // Each first run writes its own file, so there are two files before the delete.
    settings.ApplyFirstRunDefaults(record);
    EventRecord other = recordFor(QStringLiteral("other"));
    settings.ApplyFirstRunDefaults(other);

    // DeleteSettings removes only the file for this record's section, and the other section's file
    // stays.
    QVERIFY(settings.DeleteSettings(record));
    QVERIFY(!QFile::exists(confPath(QStringLiteral("tarrowby"))));
    QVERIFY(QFile::exists(confPath(QStringLiteral("other"))));

    EventRecord next = recordFor(QStringLiteral("tarrowby"));
    settings.LoadSettings(next);
    // With the file gone, no Filename is read and the field stays empty. That is what makes the
    // next ApplyFirstRunDefaults count as a first run.
    QVERIFY(next.SignatureFile.isEmpty());
    QVERIFY(settings.ApplyFirstRunDefaults(next));
}

void SettingsStoreTest::roundTrip()
{
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    record.EventDate = at(2027, 2, 28, 0, 0, 1);
    // The text holds quotes, an apostrophe, a newline, a percent sign, a semicolon, brackets,
    // equals signs and non-ASCII letters. Each of these must come back unchanged from the INI
    // file.
    record.SignatureText = QStringLiteral("Zoë \"Z\" O'Neill, Esq.\n50% done; [really]\n=end=");
    // The comma matters because unquoted commas make lists in INI values, as handEditedFile shows.
    record.SignatureFile = QStringLiteral("/home/zoë/My News/sig, final.txt");
    record.IconFile = QStringLiteral("/home/zoë/Pictures/Ünïcode icon.ico");
    record.ShowHours = 1;
    record.ShowMinutes = 1;
    record.ShowSeconds = 0;
    SettingsStore settings = store();
    QVERIFY(settings.SaveSettings(record));

    EventRecord loaded = recordFor(QStringLiteral("tarrowby"));
    settings.LoadSettings(loaded);
    QCOMPARE(loaded.EventDate, record.EventDate);
    QCOMPARE(loaded.SignatureText, record.SignatureText);
    QCOMPARE(loaded.SignatureFile, record.SignatureFile);
    QCOMPARE(loaded.IconFile, record.IconFile);
    QCOMPARE(loaded.ShowHours, record.ShowHours);
    QCOMPARE(loaded.ShowMinutes, record.ShowMinutes);
    QCOMPARE(loaded.ShowSeconds, record.ShowSeconds);
}

// These declarations let QTest::addColumn and QFETCH carry the two types.
Q_DECLARE_METATYPE(tarrowby::DateValue)
Q_DECLARE_METATYPE(tarrowby::SettingsStore::StoredEvent)

void SettingsStoreTest::storedDate_data()
{
    // A null string writes no StartDate key at all, while an empty string writes the key with an
    // empty value. Both rows expect None.
    QTest::addColumn<QString>("stored"); // null: no StartDate at all
    QTest::addColumn<SettingsStore::StoredEvent>("state");

    const DateValue evening = at(2027, 7, 5, 18, 30);
    using State = SettingsStore::StoredEvent;
    // This is the date text as QLocale::c() formats it.
    QTest::newRow("english") << Format(evening, QLocale::c()) << State::Set;
    // Saved by a session in another language than this test's English.
    QTest::newRow("german") << QStringLiteral("Juli 5, 2027  6:30:00 PM") << State::Set;
    QTest::newRow("greek") << Format(evening, QLocale(QStringLiteral("el_GR"))) << State::Set;
    // No language has this month name, so the store reports DateUnread and not None.
    QTest::newRow("no language's date")
        << QStringLiteral("Smarch 5, 2027  6:30:00 PM") << State::DateUnread;
    QTest::newRow("empty") << QStringLiteral("") << State::None;
    QTest::newRow("missing") << QString() << State::None;
}

void SettingsStoreTest::storedDate()
{
    QFETCH(QString, stored);
    QFETCH(SettingsStore::StoredEvent, state);

    // Filename is written in every row so the file does not look like a first run. Each temporary
    // QSettings writes when it is destroyed at the end of its statement, which is before the store
    // reads the file.
    QSettings(confPath(QStringLiteral("tarrowby")), QSettings::IniFormat)
        .setValue(SettingsKey::Filename, QStringLiteral("/tmp/sig.txt"));
    if (!stored.isNull()) {
        QSettings(confPath(QStringLiteral("tarrowby")), QSettings::IniFormat)
            .setValue(SettingsKey::StartDate, stored);
    }
    SettingsStore settings = store();
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    record.EventDate = at(2030, 1, 1);
    // LoadStoredEvent tells which case applied: the date was set, the date text was unread, or
    // there was none.
    QCOMPARE(settings.LoadStoredEvent(record), state);
    if (state == SettingsStore::StoredEvent::Set) {
        QCOMPARE(record.EventDate, at(2027, 7, 5, 18, 30));
        QVERIFY(!record.UnreadDate);
        return;
    }
    // The date stays as it was, and no language's text is kept as it stood.
    QCOMPARE(record.EventDate, at(2030, 1, 1));
    QVERIFY(record.UnreadDate);
    // A missing key leaves empty text in UnreadDate, the same as an empty value does.
    QCOMPARE(*record.UnreadDate, stored.isNull() ? QStringLiteral("") : stored);

    // Saving keeps the text: the date the record still holds was never the event's.
    record.SignatureText = QStringLiteral("Saved");
    // The save writes the kept text back, so loading again gives the same state and the same text.
    QVERIFY(settings.SaveSettings(record));
    EventRecord again = recordFor(QStringLiteral("tarrowby"));
    QCOMPARE(settings.LoadStoredEvent(again), state);
    QVERIFY(again.UnreadDate);
    QCOMPARE(*again.UnreadDate, *record.UnreadDate);
    QCOMPARE(again.SignatureText, QStringLiteral("Saved"));

    // Until the user sets a date.
    again.EventDate = at(2028, 1, 1);
    // Clearing UnreadDate is what makes the save write EventDate. While it holds text, that text
    // is saved as shown above.
    again.UnreadDate.reset();
    QVERIFY(settings.SaveSettings(again));
    EventRecord set = recordFor(QStringLiteral("tarrowby"));
    QCOMPARE(settings.LoadStoredEvent(set), SettingsStore::StoredEvent::Set);
    QCOMPARE(set.EventDate, at(2028, 1, 1));
}

void SettingsStoreTest::unwritableStoreLosesNothing()
{
    // A file where the settings folder should be: nothing can be written below it.
    QFile blocker(m_dir->filePath(QStringLiteral("Tarrowby")));
    // A plain file named Tarrowby sits where the settings folder should be, so every save below it
    // fails.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsStore settings = store();
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    // ignoreMessage absorbs the first "Cannot save" warning, and failOnWarning fails the test on
    // any later one. Together they check that the failure is reported only once.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot save")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot save")));
    // It still returns true and fills the record even though the save failed. failure() then names
    // the file.
    QVERIFY(settings.ApplyFirstRunDefaults(record));
    QVERIFY(settings.failure().contains(QStringLiteral("tarrowby.conf")));
    QCOMPARE(record.SignatureText, QStringLiteral("I Can't Wait!"));

    record.SignatureText = QStringLiteral("Changed");
    // This second failing save returns false without a new warning, and the record keeps the
    // change made above.
    QVERIFY(!settings.SaveSettings(record)); // told once only
    QCOMPARE(record.SignatureText, QStringLiteral("Changed"));

    QVERIFY(QFile::remove(blocker.fileName()));
    // Once the blocker is removed, the same store saves again and failure() is cleared.
    QVERIFY(settings.SaveSettings(record));
    QVERIFY(settings.failure().isEmpty());
}

// Qt 6.11 throws as it decodes this value, and reads the file no further; earlier versions give
// up quietly. Either way the program reads the other keys, saves and resets.
void SettingsStoreTest::undecodableValueLosesNothingElse()
{
    const QByteArray undecodable = "@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)";
    const QByteArray contents = "[General]\nStartDate=\"January 1, 2030  9:00:00 AM\"\n"
                                "Signature=Mine\nFilename=/tmp/sig.txt\nShowHours=" +
                                undecodable + "\nShowMinutes=1\nShowSeconds=1\nIcon=\n";
    writeConf(QStringLiteral("tarrowby"), contents);
    SettingsStore settings = store();
    EventRecord record = recordFor(QStringLiteral("tarrowby"));
    // The StartDate written before the bad value still reads, as Set.
    QCOMPARE(settings.LoadStoredEvent(record), SettingsStore::StoredEvent::Set);
    QCOMPARE(record.EventDate, at(2030, 1, 1, 9));
    QCOMPARE(record.SignatureText, QStringLiteral("Mine"));
    // ShowHours, which holds the undecodable value, reads as 0, while ShowMinutes after it still
    // reads as 1.
    QCOMPARE(int(record.ShowHours), 0);
    QCOMPARE(int(record.ShowMinutes), 1);

    record.ShowHours = 1;
    // Saving writes the new flag in place of the bad value, and reading the file with a plain
    // QSettings shows that the signature is kept.
    QVERIFY(settings.SaveSettings(record));
    QVERIFY(settings.failure().isEmpty());
    {
        const QSettings saved(confPath(QStringLiteral("tarrowby")), QSettings::IniFormat);
        QCOMPARE(saved.value(SettingsKey::ShowHours).toString(), QStringLiteral("1"));
        QCOMPARE(saved.value(SettingsKey::Signature).toString(), QStringLiteral("Mine"));
    }

    // The bad file is written again, so DeleteSettings has to remove a file that still holds the
    // undecodable value.
    writeConf(QStringLiteral("tarrowby"), contents);
    QVERIFY(settings.DeleteSettings(record));
    QVERIFY(!QFile::exists(confPath(QStringLiteral("tarrowby"))));
}

void SettingsStoreTest::sectionFromExecutable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("settingsSection");

    // The section is the executable's file name with its folders dropped. An empty path gives
    // "tarrowby". Off Windows any dots stay in the name, while on Windows ".exe" goes and the
    // letter case stays.
    QTest::newRow("installed") << "/usr/bin/tarrowby"
                               << "tarrowby";
    QTest::newRow("symbolic link") << "./wedding"
                                   << "wedding";
    QTest::newRow("bare name") << "tarrowby"
                               << "tarrowby";
    QTest::newRow("no name at all") << ""
                                    << "tarrowby";
#ifdef Q_OS_WIN
    QTest::newRow("windows program") << "C:\\Apps\\Tarrowby.exe"
                                     << "Tarrowby";
#else
    QTest::newRow("dots belong to the name") << "/home/ann/bin/party.2027"
                                             << "party.2027";
#endif
}

void SettingsStoreTest::sectionFromExecutable()
{
    QFETCH(QString, path);
    QFETCH(QString, settingsSection);
    // SettingsSectionFor works on the path text alone, so these paths need not exist.
    QCOMPARE(SettingsSectionFor(path), settingsSection);
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
