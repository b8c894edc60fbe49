// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The signature file while another program holds it open without delete sharing, as many
// Windows newsreaders do while they read it: the replacement fails, the old file stays whole and
// the failure is told, and the next try after the reader lets go succeeds.

#include "countdown/signature_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

class WindowsFileReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    void heldFileStaysWholeUntilLetGo();
};

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

void WindowsFileReplaceTest::heldFileStaysWholeUntilLetGo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Vornak.txt"));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("I Can't Wait! (3 Days To Go!)")));
    const QByteArray old = contents(path);
    QCOMPARE(old, QByteArray("I Can't Wait! (3 Days To Go!)\r\n"));

    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TARROWBY_FILE_HOLDER)),
        {QDir::toNativeSeparators(path)});
    QVERIFY2(holder.waitForStarted(30000), qPrintable(holder.errorString()));
    QVERIFY(QTest::qWaitFor([&holder] { return holder.canReadLine() || !holder.isOpen(); }, 30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    // Tick after tick: each try fails, is told once, and leaves the old line as it was, with no
    // temporary file left behind.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Cannot write the signature file")));
    for (int tick = 0; tick < 3; ++tick) {
        QVERIFY(!writer.write(path, QStringLiteral("I Can't Wait! (2 Days To Go!)")));
        QCOMPARE(contents(path), old);
    }
    QVERIFY2(writer.failure().contains(path), qPrintable(writer.failure()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Vornak.txt")});

    // The reader lets go: the next tick puts the new line in place.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(30000));
    QCOMPARE(holder.exitCode(), 0);
    QVERIFY(writer.write(path, QStringLiteral("I Can't Wait! (2 Days To Go!)")));
    QVERIFY(writer.failure().isEmpty());
    QCOMPARE(contents(path), QByteArray("I Can't Wait! (2 Days To Go!)\r\n"));
}

QTEST_GUILESS_MAIN(WindowsFileReplaceTest)
#include "windows_file_replace_test.moc"
