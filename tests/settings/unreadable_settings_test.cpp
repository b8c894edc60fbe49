// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// A stored value that cannot be read is not a missing one: a signature file name that cannot be
// read leaves the event as it is, and no first run writes over it.

#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/fake_clock.h"
#include "support/temporary_folder_gone.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tarrowby;

namespace {

// Hand-edited values in Qt's own notation. The first two claim four billion entries or
// characters, which Qt 6.11 refuses with the whole file and Qt 6.4 makes an empty value of.
constexpr char UndecodableList[] = "@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)";
constexpr char UndecodableText[] = "@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xf0)";

} // namespace

class UnreadableSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unreadableFilenameIsNoFirstRun_data();
    void unreadableFilenameIsNoFirstRun();
    void nowhereToReadTheFileIsNoFirstRun();

private:
    QString confPath() const;
    void writeConf(const QByteArray& contents) const;
    QByteArray conf() const;
    SettingsStore store() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClock m_clock{at(2026, 7, 5, 15, 30)};
};

void UnreadableSettingsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString UnreadableSettingsTest::confPath() const
{
    return m_dir->filePath(QStringLiteral("config/Tarrowby/tarrowby.conf"));
}

void UnreadableSettingsTest::writeConf(const QByteArray& contents) const
{
    QVERIFY(QDir().mkpath(QFileInfo(confPath()).path()));
    QFile file(confPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray UnreadableSettingsTest::conf() const
{
    QFile file(confPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SettingsStore UnreadableSettingsTest::store() const
{
    return SettingsStore(SettingsLocationInFolder(m_dir->filePath(QStringLiteral("config"))),
                         m_clock, QLocale(QStringLiteral("en_US")));
}

static EventRecord storedRecord()
{
    EventRecord record;
    record.SettingsSection = QStringLiteral("tarrowby");
    return record;
}

void UnreadableSettingsTest::unreadableFilenameIsNoFirstRun_data()
{
    QTest::addColumn<QByteArray>("filename");
    QTest::addColumn<bool>("temporaryFolder");

    const QList<std::pair<const char*, QByteArray>> values = {
        {"a list that cannot be decoded", UndecodableList},
        {"text that cannot be decoded", UndecodableText},
        {"no value", "@Invalid()"},
        {"no text", "@Size(1 1)"},
    };
    for (const auto& [name, value] : values) {
        QTest::addRow("%s", name) << value << true;
#ifndef Q_OS_WIN
        QTest::addRow("%s, no temporary folder", name) << value << false;
#endif
    }
}

void UnreadableSettingsTest::unreadableFilenameIsNoFirstRun()
{
    QFETCH(QByteArray, filename);
    QFETCH(bool, temporaryFolder);

    const QByteArray line = "Filename=" + filename;
    writeConf("[General]\nStartDate=\"January 1, 2030  9:00:00 AM\"\nSignature=Mine\n" + line +
              "\nShowHours=1\n");
    const QByteArray before = conf();
    std::optional<TemporaryFolderGone> gone;
    if (!temporaryFolder)
        gone.emplace(m_dir->path(), false);

    // The event as it was saved, counted: no file name, and none made up.
    SettingsStore settings = store();
    EventRecord record = storedRecord();
    QCOMPARE(settings.LoadStoredEvent(record), SettingsStore::StoredEvent::Set);
    QCOMPARE(record.EventDate, at(2030, 1, 1, 9));
    QCOMPARE(record.SignatureText, QStringLiteral("Mine"));
    QCOMPARE(int(record.ShowHours), 1);
    QVERIFY(record.SignatureFile.isEmpty());
    QVERIFY(record.SignatureFileUnread);
    QVERIFY(!settings.ApplyFirstRunDefaults(record));
    QCOMPARE(record.EventDate, at(2030, 1, 1, 9));
    QCOMPARE(conf(), before);

    // Saved with no file named, the rest is saved and the stored name stays as it stands.
    record.SignatureText = QStringLiteral("Changed");
    QVERIFY(settings.SaveSettings(record));
    // Qt ends the lines it writes as the platform does (CRLF on Windows); the test wrote LF.
    QVERIFY2(conf().replace("\r\n", "\n").contains(line + '\n'), conf().constData());
    EventRecord again = storedRecord();
    QCOMPARE(settings.LoadStoredEvent(again), SettingsStore::StoredEvent::Set);
    QCOMPARE(again.SignatureText, QStringLiteral("Changed"));
    QCOMPARE(again.EventDate, at(2030, 1, 1, 9));
    QVERIFY(again.SignatureFileUnread);

    // Until a file is named.
    again.SignatureFile = m_dir->filePath(QStringLiteral("sig.txt"));
    QVERIFY(settings.SaveSettings(again));
    EventRecord named = storedRecord();
    QCOMPARE(settings.LoadStoredEvent(named), SettingsStore::StoredEvent::Set);
    QCOMPARE(named.SignatureFile, again.SignatureFile);
    QVERIFY(!named.SignatureFileUnread);
    QCOMPARE(named.SignatureText, QStringLiteral("Changed"));

    // The working copies are gone.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("cache/Tarrowby"))).isEmpty());
}

// With no folder at all to read the file in, nothing in it can be read, and nothing passes for
// missing either: no first run, and no save that would lose what cannot be read.
void UnreadableSettingsTest::nowhereToReadTheFileIsNoFirstRun()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds the cache folder through the shell");
#endif
    writeConf("[General]\nStartDate=\"January 1, 2030  9:00:00 AM\"\nSignature=Mine\nFilename=" +
              QByteArray(UndecodableList) + "\n");
    const QByteArray before = conf();
    const TemporaryFolderGone gone(m_dir->path(), true);

    SettingsStore settings = store();
    EventRecord record = storedRecord();
    settings.LoadSettings(record);
    QVERIFY(record.SignatureFileUnread);
    QVERIFY(!settings.ApplyFirstRunDefaults(record));
    QVERIFY(record.SignatureText.isEmpty());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot save")));
    QVERIFY(!settings.SaveSettings(record));
    QVERIFY(settings.failure().contains(confPath()));
    QCOMPARE(conf(), before);
}

QTEST_GUILESS_MAIN(UnreadableSettingsTest)
#include "unreadable_settings_test.moc"
