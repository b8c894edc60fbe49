// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "settings/settings_location.h"
#include "settings/settings_watcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

namespace {

bool write(const QString& fileName, const QByteArray& contents,
           QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate)
{
    QFile file(fileName);
    return file.open(mode) && file.write(contents) == contents.size();
}

} // namespace

class SettingsWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void seesSavesEditsAndDeletion();
    void followsAFolderRestoredFromABackup();
    void waitsForTheFolderToCome();
    void aSaveLeftHalfWrittenIsToldToo();
    void looksHalfWritten_data();
    void looksHalfWritten();
};

void SettingsWatcherTest::seesSavesEditsAndDeletion()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto open = [&dir] {
        return SettingsLocationInFolder(dir.path())(QStringLiteral("tarrowby"));
    };
    const QString file = open()->fileName();
    {
        const auto settings = open();
        settings->setValue(QStringLiteral("StartDate"), QStringLiteral("July 5, 2027"));
        settings->sync();
    }
    SettingsWatcher watcher(file);
    QVERIFY(watcher.isWatching());
    QSignalSpy changed(&watcher, &SettingsWatcher::changed);

    // Saved as the store saves: a new file in the old one's place.
    {
        const auto settings = open();
        settings->setValue(QStringLiteral("StartDate"), QStringLiteral("July 6, 2027"));
        settings->sync();
    }
    QTRY_VERIFY(changed.count() > 0);

    // Then changed in place, as an editor may: the new file is watched as well.
    changed.clear();
    QVERIFY(write(file, "Icon=\n", QIODevice::Append));
    QTRY_VERIFY(changed.count() > 0);

    changed.clear();
    QVERIFY(QFile::remove(file));
    QTRY_VERIFY(changed.count() > 0);
}

void SettingsWatcherTest::followsAFolderRestoredFromABackup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Tarrowby"));
    const QString backup = dir.filePath(QStringLiteral("backup"));
    const QString file = folder + QLatin1String("/tarrowby.conf");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(write(file, "[General]\n"));
    SettingsWatcher watcher(file);
    QSignalSpy changed(&watcher, &SettingsWatcher::changed);

    // The folder moved away, then a copy put back while the moved one stays: the watches set on
    // the moved folder and file would follow them into the backup.
    QVERIFY(QDir().rename(folder, backup));
    QTRY_VERIFY(changed.count() > 0);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(backup + QLatin1String("/tarrowby.conf"), file));
    QTRY_VERIFY(changed.count() > 1);

    // Later saves, in place and by a new file, are seen in the restored folder.
    changed.clear();
    QVERIFY(write(file, "Icon=\n", QIODevice::Append));
    QTRY_VERIFY(changed.count() > 0);
    changed.clear();
    QVERIFY(write(file + QLatin1String(".new"), "[General]\n"));
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::rename(file + QLatin1String(".new"), file));
    QTRY_VERIFY(changed.count() > 0);
}

void SettingsWatcherTest::waitsForTheFolderToCome()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("config/Tarrowby"));
    const QString file = folder + QLatin1String("/tarrowby.conf");
    SettingsWatcher watcher(file);
    // The nearest folder above that is there sees it come: no need to ask each second.
    QVERIFY(watcher.isWatching());
    QSignalSpy changed(&watcher, &SettingsWatcher::changed);
    QVERIFY(QDir().mkpath(folder));
    QTRY_VERIFY(changed.count() > 0);
    changed.clear();
    QVERIFY(write(file, "[General]\n"));
    QTRY_VERIFY(changed.count() > 0);
    changed.clear();
    QVERIFY(write(file, "Icon=\n", QIODevice::Append));
    QTRY_VERIFY(changed.count() > 0);
}

void SettingsWatcherTest::aSaveLeftHalfWrittenIsToldToo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("tarrowby.conf"));
    QVERIFY(write(file, "[General]\n"));
    SettingsWatcher watcher(file);
    QSignalSpy changed(&watcher, &SettingsWatcher::changed);
    // Waited for, but not for ever: the reader makes what it can of it.
    QVERIFY(write(file, "[General]\nStartDate=\"July"));
    QTRY_COMPARE(changed.count(), 1);
}

void SettingsWatcherTest::looksHalfWritten_data()
{
    QTest::addColumn<QByteArray>("contents"); // null: no file
    QTest::addColumn<bool>("half");
    QTest::newRow("emptied") << QByteArray("") << true;
    QTest::newRow("a line unfinished") << QByteArray("[General]\nStartDate=\"July") << true;
    QTest::newRow("whole") << QByteArray("[General]\nIcon=\n") << false;
    QTest::newRow("whole, Windows line ends") << QByteArray("[General]\r\nIcon=\r\n") << false;
    QTest::newRow("not there") << QByteArray() << false;
}

void SettingsWatcherTest::looksHalfWritten()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, half);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("tarrowby.conf"));
    if (!contents.isNull())
        QVERIFY(write(file, contents));
    QCOMPARE(SettingsWatcher::looksHalfWritten(file), half);
}

QTEST_GUILESS_MAIN(SettingsWatcherTest)
#include "settings_watcher_test.moc"
