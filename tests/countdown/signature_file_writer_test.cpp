// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/signature_file_writer.h"
#include "support/line_end.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tarrowby;

namespace {

const QString LineBreak = QLatin1String(LineEnd);

// What tells one file from another that took its name: the inode, or Windows' file index.
quint64 fileIdentity(const QString& path)
{
#ifdef Q_OS_WIN
    const HANDLE file = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION information = {};
    const bool known =
        file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &information);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return known ? (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow : 0;
#else
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
#endif
}

} // namespace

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
    void newFileTakesTheUmask_data();
    void newFileTakesTheUmask();
    void keepsOwner();
    void tidiesLeftoversOfKilledCopies();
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
    // The file is in the locale's 8-bit encoding: UTF-8 here, the ANSI code page on Windows.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

void SignatureFileWriterTest::writesOneLine_data()
{
    QTest::addColumn<QString>("line");

    QTest::newRow("plain") << "I Can't Wait! (30 Days To Go!)";
    QTest::newRow("line breaks as typed") << "Ann\nSomewhere\n (2 Days To Go!)";
#ifdef Q_OS_WIN
    // The ANSI code page holds no more than the letters of one script.
    QTest::newRow("non-ascii") << "Zoë Ångström (1 Day To Go!)";
#else
    QTest::newRow("non-ascii") << "Zoë — 東京 (1 Day To Go!)";
#endif
}

void SignatureFileWriterTest::writesOneLine()
{
    QFETCH(QString, line);

    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("an older and much longer line that must vanish")));
    QVERIFY(writer.write(path, line));
    QCOMPARE(read(path), line + LineBreak);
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
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("30 Days To Go!")));
    const quint64 written = fileIdentity(path);
    QVERIFY(written != 0);
    QVERIFY(writer.write(path, QStringLiteral("30 Days To Go!")));
    QCOMPARE(fileIdentity(path), written);

    // Whatever else puts there is put right at the next tick.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("tampered\n");
    file.close();
    QVERIFY(writer.write(path, QStringLiteral("30 Days To Go!")));
    QCOMPARE(read(path), QStringLiteral("30 Days To Go!") + LineBreak);
}

void SignatureFileWriterTest::followsSymbolicLink()
{
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a shortcut on Windows, and symbolic links need privileges there");
#endif
    QDir(m_dir->path()).mkdir(QStringLiteral("real"));
    const QString target = m_dir->filePath(QStringLiteral("real/sig.txt"));
    const QString link = m_dir->filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(QStringLiteral("real/sig.txt"), link)); // relative, as users make them

    SignatureFileWriter writer;
    QVERIFY(writer.write(link, QStringLiteral("through the link")));
    QVERIFY(QFileInfo(link).isSymbolicLink());
    QCOMPARE(read(target), QStringLiteral("through the link") + LineBreak);
}

void SignatureFileWriterTest::keepsPermissions()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps access rights in the folder's access list, which a new file inherits");
#endif
    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("first")));
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(path, owner));
    QVERIFY(writer.write(path, QStringLiteral("second")));
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), owner);
}

void SignatureFileWriterTest::newFileTakesTheUmask_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 077 << 0600;
    QTest::newRow("usual") << 022 << 0644;
    QTest::newRow("shared with the group") << 002 << 0664;
}

void SignatureFileWriterTest::newFileTakesTheUmask()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no umask: a new file inherits its folder's access list");
#else
    QFETCH(int, umask);
    QFETCH(int, mode);

    const mode_t before = ::umask(mode_t(umask));
    const auto restore = qScopeGuard([before] { ::umask(before); });
    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("first")));
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), mode);
    // A replacement keeps what the file has, whatever the umask says now.
    ::umask(0);
    QVERIFY(writer.write(path, QStringLiteral("second")));
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), mode);
#endif
}

void SignatureFileWriterTest::keepsOwner()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the owner in the folder's access list, which a new file inherits");
#else
    if (::geteuid() != 0)
        QSKIP("only root may give a file to another user");
    // Root writing a user's file (nobody's, here) leaves it theirs.
    const QString path = m_dir->filePath(QStringLiteral("sig.txt"));
    SignatureFileWriter writer;
    QVERIFY(writer.write(path, QStringLiteral("first")));
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    QVERIFY(writer.write(path, QStringLiteral("second")));
    struct stat info = {};
    QCOMPARE(::stat(name.constData(), &info), 0);
    QCOMPARE(info.st_uid, uid_t(65534));
    QCOMPARE(info.st_gid, gid_t(65534));
    QCOMPARE(read(path), QStringLiteral("second") + LineBreak);
#endif
}

void SignatureFileWriterTest::tidiesLeftoversOfKilledCopies()
{
    const QDir folder(m_dir->path());
    const auto make = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("half a lin") > 0;
    };
    // What a killed copy leaves: its temporary file, which no one holds any more.
    const QString killed = QStringLiteral(".sig.txt.tarrowby-0123456789abcdef.tmp");
    QStringList kept = {QStringLiteral(".other.txt.tarrowby-0123456789abcdef.tmp"),
                        QStringLiteral(".sig.txt.tarrowby-0123456789abcdeg.tmp"),
                        QStringLiteral(".sig.txt.tarrowby-0123456789abcdef0.tmp"),
                        QStringLiteral("sig.txt.tarrowby-0123456789abcdef.tmp"),
                        QStringLiteral("sig.txt.bak"),
                        // The older form, named by process id alone, which says nothing of
                        // whether its writer still runs in another container or machine.
                        QStringLiteral(".sig.txt.999999999.tmp")};
    QVERIFY(make(killed));
    for (const QString& name : kept)
        QVERIFY(make(name));
#ifdef Q_OS_WIN
    // A copy still writing holds its file open, which keeps Windows from deleting it.
    const QString busy = QStringLiteral(".sig.txt.tarrowby-fedcba9876543210.tmp");
    QFile held(folder.filePath(busy));
    QVERIFY(held.open(QIODevice::WriteOnly));
    kept.append(busy);
#else
    // A link in that form is not followed, nor removed.
    QVERIFY(make(QStringLiteral("elsewhere.txt")));
    QVERIFY(QFile::link(QStringLiteral("elsewhere.txt"),
                        folder.filePath(QStringLiteral(".sig.txt.tarrowby-fedcba9876543210.tmp"))));
    kept << QStringLiteral("elsewhere.txt")
         << QStringLiteral(".sig.txt.tarrowby-fedcba9876543210.tmp");
#endif

    SignatureFileWriter writer;
    QVERIFY(writer.write(folder.filePath(QStringLiteral("sig.txt")), QStringLiteral("line")));
    kept.append(QStringLiteral("sig.txt"));
    kept.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), kept);
}

void SignatureFileWriterTest::unwritablePath_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << ""
                           << "No signature file";
    QTest::newRow("missing folder") << "no/such/folder/sig.txt"
                                    << "no/such/folder/sig.txt";
#ifdef Q_OS_WIN
    QTest::newRow("a folder") << "sub"
                              << "sub: ";
#else
    QTest::newRow("a folder") << "sub"
                              << "sub: Is a directory";
#endif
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
    QCOMPARE(read(path), QStringLiteral("line") + LineBreak);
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
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
#ifdef Q_OS_WIN
                // While Windows puts the new file in place the name is taken for a moment, and
                // an open fails; the reader tries again, as a newsreader would at its next post.
                continue;
#else
                bad = file.errorString();
                failed = true;
                return;
#endif
            }
            const QString text = QString::fromLocal8Bit(file.readAll());
            if (text != shortLine + LineBreak && text != longLine + LineBreak) {
                bad = text;
                failed = true;
                return;
            }
            ++reads;
        }
    });
    // Keep rewriting until the reader has looked many times, so the two really overlap. On
    // Windows the reader's open file (Qt opens without delete sharing) makes a replacement fail
    // now and then, as a newsreader's would: that is told and tried again, never half done.
    QDeadlineTimer deadline(30000);
    int replaced = 0;
#ifdef Q_OS_WIN
    // Each failure after a success is told again; here they are expected, and many.
    const QtMessageHandler told =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const auto restore = qScopeGuard([told] { qInstallMessageHandler(told); });
#endif
    for (int tick = 0; (reads < 3000 || tick < 3000) && !failed && !deadline.hasExpired(); ++tick) {
#ifdef Q_OS_WIN
        replaced += writer.write(path, tick % 2 ? shortLine : longLine) ? 1 : 0;
#else
        QVERIFY(writer.write(path, tick % 2 ? shortLine : longLine));
        ++replaced;
#endif
    }
    QVERIFY(replaced > 0);
    done = true;
    reader.join();
    QVERIFY2(!failed,
             qPrintable(QStringLiteral("read %1 bytes: %2").arg(bad.size()).arg(bad.left(40))));
    QVERIFY(reads >= 3000);
}

QTEST_GUILESS_MAIN(SignatureFileWriterTest)
#include "signature_file_writer_test.moc"
