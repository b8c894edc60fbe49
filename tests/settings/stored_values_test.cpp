// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "settings/settings_keys.h"
#include "settings/stored_values.h"
#include "support/temporary_folder_gone.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

namespace {

// A value Qt decodes as a list of four billion entries: Qt 6.11 throws as it asks for the
// memory, earlier ones give up quietly.
constexpr char Undecodable[] = "@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)";

// Where the settings store's working copies go.
enum class Scratch {
    TemporaryFolder,
    CacheFolder, // the temporary folder cannot be written
};

QByteArray streamed(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

} // namespace

class StoredValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lineByLineReadsAsQtDoes_data();
    void lineByLineReadsAsQtDoes();
    void undecodableValueIsUnreadableAlone_data();
    void undecodableValueIsUnreadableAlone();
    void nowhereToTakeTheFileApart();

private:
    QString write(const QByteArray& contents) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void StoredValuesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString StoredValuesTest::write(const QByteArray& contents) const
{
    QFile file(m_dir->filePath(QStringLiteral("tarrowby.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return file.fileName();
}

// Where Qt reads the whole file, taking it apart line by line must give each key exactly what
// Qt gave: the same lines, the same sections, the same last word on a key.
void StoredValuesTest::lineByLineReadsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("as the program writes it")
        << QByteArray("[General]\nStartDate=\"July 5, 2006  11:15:45 PM\"\nSignature=Ann\n"
                      "Filename=/home/ann/sig.txt\nShowHours=1\nShowMinutes=0\nShowSeconds=0\n"
                      "Icon=\n");
    QTest::newRow("no section, comments and blank lines")
        << QByteArray("; written by hand\n\n  ShowHours = 1 \n;Signature=not this\n\n"
                      "Signature=this ; and not the comment\n");
    QTest::newRow("quotes keep commas, semicolons and equals signs")
        << QByteArray("Signature=\"a, b; c = d\"\nFilename=\" spaced \"\nIcon=x\"=\"y\n");
    QTest::newRow("unquoted commas make a list")
        << QByteArray("Signature=  Ann Example, counting down  \nStartDate=July 5, 2006\n");
    QTest::newRow("escapes and a line continued after a backslash") << QByteArray(
        "Signature=tab\\there\\nnext \\x263a \\101\nFilename=/a/\\\nb\nIcon=\\\"q\\\"\n");
    QTest::newRow("a quoted value over two lines")
        << QByteArray("Signature=\"first\nsecond\"\nShowHours=1\n");
    QTest::newRow("Windows line ends and a byte order mark")
        << QByteArray("\xef\xbb\xbf[General]\r\nSignature=Zo\xc3\xab\r\nShowHours=1\r\n");
    // Qt 6.4 keeps the blanks between the mark and the first key, which is then none of ours.
    QTest::newRow("blanks after a byte order mark")
        << QByteArray("\xef\xbb\xbf Signature=,4\nShowHours=w ,\n\xef\xbb\xbf\tFilename=a\n");
    QTest::newRow("other sections are not the top level")
        << QByteArray("ShowHours=1\n[Other]\nShowHours=2\nSignature=other\n[general]\n"
                      "Signature=back at the top\n[%General]\nIcon=not top\n[]\nFilename=no\n"
                      "[Half\nShowMinutes=3\n");
    QTest::newRow("the last of a key wins")
        << QByteArray("ShowHours=1\nSignature=first\nShowHours=2\n[x]\nShowHours=3\n[General]\n"
                      "Signature=last\n");
    QTest::newRow("keys spelt with escapes, in another case, or in a group")
        << QByteArray("Show%48ours=1\nsignature=lower\nSign%U0061ture=escaped\nIcon\\x=grouped\n"
                      "Filename/y=grouped too\n\"Icon\"=quoted\n");
    QTest::newRow("values that are no text") << QByteArray(
        "ShowHours=@Size(1 1)\nShowMinutes=@Invalid()\nSignature=@@at\n"
        "Icon=@ByteArray(bytes)\nFilename=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0h\\0i)\n");
    QTest::newRow("an open quote runs to the end")
        << QByteArray("ShowHours=1\nSignature=\"open\nIcon=still in it\n");
    QTest::newRow("a backslash at the very end") << QByteArray("ShowHours=1\nSignature=end\\");
    QTest::newRow("no key at all") << QByteArray("just words\n=\n[General]\n");
    QTest::newRow("empty") << QByteArray();
}

void StoredValuesTest::lineByLineReadsAsQtDoes()
{
    QFETCH(QByteArray, contents);
    const QString fileName = write(contents);
    QVERIFY(!fileName.isEmpty());

    const QSettings settings(fileName, QSettings::IniFormat);
    const StoredValues whole(settings);
    const StoredValues lineByLine = StoredValues::readLineByLine(fileName);
    for (const QLatin1String key : AllSettingsKeys) {
        QCOMPARE(lineByLine.contains(key), settings.contains(key));
        QVERIFY2(streamed(lineByLine.value(key)) == streamed(settings.value(key)),
                 qPrintable(key + QLatin1String(": ") + lineByLine.value(key).toString() +
                            QLatin1String(" / ") + settings.value(key).toString()));
        QVERIFY(!lineByLine.isUndecodable(key));
        QCOMPARE(whole.contains(key), lineByLine.contains(key));
        QVERIFY(streamed(whole.value(key)) == streamed(lineByLine.value(key)));
    }
}

Q_DECLARE_METATYPE(Scratch)

void StoredValuesTest::undecodableValueIsUnreadableAlone_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("line"); // the line that sets ShowHours
    QTest::addColumn<Scratch>("scratch");

    const QByteArray list = "ShowHours=" + QByteArray(Undecodable);
    // Text that claims four billion characters: Qt 6.4 makes an empty text of it.
    const QByteArray text = "ShowHours=@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xf0)";
    QList<std::pair<const char*, Scratch>> scratches = {{"", Scratch::TemporaryFolder}};
#ifndef Q_OS_WIN
    scratches.append({", no temporary folder", Scratch::CacheFolder});
#endif
    for (const auto& [where, scratch] : scratches) {
        QTest::addRow("first%s", where) << list + "\nSignature=read\nShowMinutes=1\n"
                                        << list << scratch;
        QTest::addRow("in the middle of a section%s", where)
            << "[General]\nSignature=read\n" + list + "\nShowMinutes=1\n"
            << list << scratch;
        // The file's value for the key is the last one, which cannot be read.
        QTest::addRow("after a good value of its key%s", where)
            << "ShowHours=1\nSignature=read\nShowMinutes=1\n" + list << list << scratch;
        // Beside a key that is not the program's and cannot be read either.
        QTest::addRow("text cut short%s", where)
            << "Other=" + QByteArray(Undecodable) + "\nSignature=read\n" + text +
                   "\nShowMinutes=1\n"
            << text << scratch;
        QTest::addRow("quoted%s", where)
            << "Signature=read\nShowHours= \"" + QByteArray(Undecodable) + "\"\nShowMinutes=1\n"
            << "ShowHours= \"" + QByteArray(Undecodable) + "\"" << scratch;
        QTest::addRow("among plain values in a list%s", where)
            << "Signature=read\nShowHours=1, " + QByteArray(Undecodable) + "\nShowMinutes=1\n"
            << "ShowHours=1, " + QByteArray(Undecodable) << scratch;
    }
}

void StoredValuesTest::undecodableValueIsUnreadableAlone()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, line);
    QFETCH(Scratch, scratch);
    const QString fileName = write(contents);
    QVERIFY(!fileName.isEmpty());

    std::optional<TemporaryFolderGone> gone;
    if (scratch != Scratch::TemporaryFolder)
        gone.emplace(m_dir->path(), false);
    for (const StoredValues& stored : {StoredValues(QSettings(fileName, QSettings::IniFormat)),
                                       StoredValues::readLineByLine(fileName)}) {
        QCOMPARE(stored.value(SettingsKey::Signature).toString(), QStringLiteral("read"));
        QCOMPARE(stored.value(SettingsKey::ShowMinutes).toString(), QStringLiteral("1"));
        QVERIFY(!stored.isUndecodable(SettingsKey::Signature));
        // There, and no value: not even an empty one.
        QVERIFY(stored.contains(SettingsKey::ShowHours));
        QVERIFY(!stored.value(SettingsKey::ShowHours).isValid());
        QVERIFY(stored.isUndecodable(SettingsKey::ShowHours));
        QCOMPARE(stored.line(SettingsKey::ShowHours), line);
        QVERIFY(!stored.contains(SettingsKey::Filename));
    }
    // The working copies went to the cache folder, and are gone again.
    const QDir cache(m_dir->filePath(QStringLiteral("cache/Tarrowby")));
    QCOMPARE(cache.exists(), scratch == Scratch::CacheFolder);
    QVERIFY(cache.isEmpty());
}

// Without any folder to take the file apart in, no key the file may hold reads as missing, and
// a file that needs no taking apart reads as ever.
void StoredValuesTest::nowhereToTakeTheFileApart()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds the cache folder through the shell");
#endif
    const QString plain = write("Signature=read\nShowHours=1\n");
    QVERIFY(!plain.isEmpty());
    const TemporaryFolderGone gone(m_dir->path(), true);
    const StoredValues read{QSettings(plain, QSettings::IniFormat)};
    QCOMPARE(read.value(SettingsKey::Signature).toString(), QStringLiteral("read"));
    QVERIFY(!read.contains(SettingsKey::Filename));
    QVERIFY(!read.hasUndecodable());

    const QString fileName = write("Signature=read\nShowHours=" + QByteArray(Undecodable) + "\n");
    QVERIFY(!fileName.isEmpty());
    const StoredValues unread{QSettings(fileName, QSettings::IniFormat)};
    for (const QLatin1String key : AllSettingsKeys) {
        QVERIFY(unread.contains(key));
        QVERIFY(unread.isUndecodable(key));
    }
}

QTEST_GUILESS_MAIN(StoredValuesTest)
#include "stored_values_test.moc"
