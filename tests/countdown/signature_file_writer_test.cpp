// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/signature_file_writer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>

using namespace tarrowby;

class SignatureFileWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesOneLine_data();
    void writesOneLine();
    void replacesWithoutLeftovers();
    void leavesAnUnchangedLineInPlace();
    void followsSymbolicLink();
    void keepsPermissions();
    void unwritablePath_data();
    void unwritablePath();
    void failureIsReportedOnceAndRecovers();
    void readerNeverSeesPartialFile();

private:
    QString read(const QString& path) const;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SignatureFileWriterTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString SignatureFileWriterTest::read(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void SignatureFileWriterTest::writesOneLine_data()
{
    QTest::addColumn<QString>("line");

    QTest::newRow("plain") << "I Can't Wait! (30 Days To Go!)";
    QTest::newRow("line breaks as typed") << "Ann\nSomewhere\n (2 Days To Go!)";
    QTest::newRow("non-ascii") << "Zoë — 東京 (1 Day To Go!)";
}

void SignatureFileWriterTest::writesOneLine()
{
    QFETCH(QString, line);

    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("an older and much longer line that must vanish")));
    QVERIFY(writer.write(path, line));
    QCOMPARE(read(path), line + QLatin1Char('\n'));
    QVERIFY(writer.failure().isEmpty());
}

void SignatureFileWriterTest::replacesWithoutLeftovers()
{
    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    SignatureFileWriter writer;
    for (int tick = 0; tick < 5; ++tick)
        QVERIFY(writer.write(path, QStringLiteral("tick %1").arg(tick)));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sig.txt")});
}

void SignatureFileWriterTest::leavesAnUnchangedLineInPlace()
{
    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    const auto inode = [&path] {
        struct stat info = {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    };
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("30 Days To Go!")));
    const auto written = inode();
    QVERIFY(writer.write(path, QStringLiteral("30 Days To Go!")));
    QCOMPARE(inode(), written);

    // Whatever else puts there is put right at the next tick.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("tampered\n");
    file.close();
    QVERIFY(writer.write(path, QStringLiteral("30 Days To Go!")));
    QCOMPARE(read(path), QStringLiteral("30 Days To Go!\n"));
}

void SignatureFileWriterTest::followsSymbolicLink()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("real"));
    const QString target = m_dir->filePath(QStringLiteral("real/sig.txt"));
    const QString link = m_dir->filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(QStringLiteral("real/sig.txt"), link)); // relative, as users make them

    SignatureFileWriter writer;
    QVERIFY(writer.write(link, QStringLiteral("through the link")));
    QVERIFY(QFileInfo(link).isSymbolicLink());
    QCOMPARE(read(target), QStringLiteral("through the link\n"));
}

void SignatureFileWriterTest::keepsPermissions()
{
    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("first")));
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(path, owner));
    QVERIFY(writer.write(path, QStringLiteral("second")));
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), owner);
}

void SignatureFileWriterTest::unwritablePath_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << ""
                           << "No signature file";
    QTest::newRow("missing folder") << "no/such/folder/sig.txt"
                                    << "no/such/folder/sig.txt";
    QTest::newRow("a folder") << "sub"
                              << "sub: Is a directory";
    QTest::newRow("below a file") << "file.txt/sig.txt"
                                  << "file.txt/sig.txt";
}

void SignatureFileWriterTest::unwritablePath()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, reason);

    QFile file(m_dir->filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    const QString path = relativePath.isEmpty() ? QString() : m_dir->filePath(relativePath);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    SignatureFileWriter writer;
    QVERIFY(!writer.write(path, QStringLiteral("line")));
    QVERIFY2(writer.failure().contains(reason), qPrintable(writer.failure()));
}

void SignatureFileWriterTest::failureIsReportedOnceAndRecovers()
{
    const QString folder = m_dir->filePath(QStringLiteral("later"));
    const QString path = folder + QLatin1String("/sig.txt");
    SignatureFileWriter writer;

    // Retried every second, but told only once.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("later/sig.txt")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    for (int tick = 0; tick < 3; ++tick)
        QVERIFY(!writer.write(path, QStringLiteral("line")));
    QVERIFY(!writer.failure().isEmpty());

    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writer.write(path, QStringLiteral("line")));
    QVERIFY(writer.failure().isEmpty());
    QCOMPARE(read(path), QStringLiteral("line\n"));
}

void SignatureFileWriterTest::readerNeverSeesPartialFile()
{
    // A newsreader may read the file at any moment: it must always find one whole line.
    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    const QString shortLine = QStringLiteral("S (To Go!)");
    const QString longLine = QStringLiteral("A much longer signature, %1 (1 Day To Go!)")
                                 .arg(QString(2000, QLatin1Char('x')));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, shortLine));

    std::atomic<bool> done = false;
    std::atomic<bool> failed = false;
    std::atomic<int> reads = 0;
    QString bad; // written by the reader only, read after it has stopped
    std::thread reader([&] {
        while (!done) {
            const QString text = read(path);
            if (text != shortLine + QLatin1Char('\n') && text != longLine + QLatin1Char('\n')) {
                bad = text;
                failed = true;
                return;
            }
            ++reads;
        }
    });
    // Keep rewriting until the reader has looked many times, so the two really overlap.
    QDeadlineTimer deadline(30000);
    for (int tick = 0; (reads < 3000 || tick < 3000) && !failed && !deadline.hasExpired(); ++tick)
        QVERIFY(writer.write(path, tick % 2 ? shortLine : longLine));
    done = true;
    reader.join();
    QVERIFY2(!failed,
             qPrintable(QStringLiteral("read %1 bytes: %2").arg(bad.size()).arg(bad.left(40))));
    QVERIFY(reads >= 3000);
}

QTEST_GUILESS_MAIN(SignatureFileWriterTest)
#include "signature_file_writer_test.moc"
