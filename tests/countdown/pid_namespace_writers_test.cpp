// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Copies of the program that write one signature file from different process id namespaces, as
// in a toolbox or distrobox container that shares the home folder (and much as two machines
// sharing one home over the network do): each is a real writer, stopped midway through its write
// by paused_writer, while another starts. A process id tells nothing across namespaces: the
// other copy's id may be free here, and two copies may have the same one.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class PidNamespaceWritersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void anotherCopyTidiesOnlyAbandonedFiles_data();
    void anotherCopyTidiesOnlyAbandonedFiles();
    void copiesWithTheSamePidNeverShareAName();

private:
    QString read() const;
    QStringList folder() const;

    // How to start a process in a process id namespace of its own.
    QStringList m_isolation;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_target;
};

namespace {

constexpr int Patience = 30000;

// One paused_writer, read line by line.
class Writer
{
public:
    Writer(const QStringList& isolation, bool pause, const QString& file, const QString& line)
    {
        QStringList arguments = isolation;
        arguments << QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral("paused_writer"));
        if (pause)
            arguments << QStringLiteral("--pause");
        arguments << file << line;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(arguments.takeFirst(), arguments);
    }

    ~Writer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(Patience);
        }
    }

    // The next line it prints, without its end; empty if none comes.
    QString nextLine()
    {
        const QDeadlineTimer deadline(Patience);
        while (!m_process.canReadLine() && !deadline.hasExpired() &&
               (m_process.state() != QProcess::NotRunning || m_process.bytesAvailable() > 0))
            m_process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

    // What follows `word` on its next line, or the whole line if that begins otherwise.
    QString next(const QString& word)
    {
        const QString line = nextLine();
        const QString prefix = word + u' ';
        return line.startsWith(prefix) ? line.mid(prefix.size()) : QStringLiteral("?") + line;
    }

    void resume() { m_process.write("\n"); }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(Patience);
    }

    // Its last line, once it has ended with status 0; else what it said and how it ended.
    QString outcome()
    {
        const QString last = nextLine();
        if (!m_process.waitForFinished(Patience))
            return QStringLiteral("still running after: ") + last;
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            return QStringLiteral("ended with %1: %2").arg(m_process.exitCode()).arg(last);
        return last;
    }

private:
    QProcess m_process;
};

// The output of a short command, or a note of how it failed.
QString outputOf(const QStringList& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(Patience))
        return QStringLiteral("no answer from ") + command.join(u' ');
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

} // namespace

void PidNamespaceWritersTest::initTestCase()
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("unshare (util-linux) is not installed, so no process id namespace can be made");
    // A user namespace lets anyone make one where the kernel allows it; root needs none.
    const QList<QStringList> ways = {{unshare, QStringLiteral("--user"),
                                      QStringLiteral("--map-root-user"), QStringLiteral("--pid"),
                                      QStringLiteral("--fork"), QStringLiteral("--kill-child"),
                                      QStringLiteral("--")},
                                     {unshare, QStringLiteral("--pid"), QStringLiteral("--fork"),
                                      QStringLiteral("--kill-child"), QStringLiteral("--")}};
    QStringList refusals;
    for (const QStringList& way : ways) {
        const QString answer =
            outputOf(way + QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                       QStringLiteral("echo $$")});
        // The first process of a new namespace has the id 1.
        if (answer == QLatin1String("1")) {
            m_isolation = way;
            return;
        }
        refusals << QStringLiteral("%1: %2").arg(way.mid(1, way.size() - 2).join(u' '), answer);
    }
    QSKIP(qPrintable(QStringLiteral("no process id namespace can be made here (%1)")
                         .arg(refusals.join(QLatin1String("; ")))));
}

void PidNamespaceWritersTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_target = m_dir->filePath(QStringLiteral("sig.txt"));
}

QString PidNamespaceWritersTest::read() const
{
    QFile file(m_target);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList PidNamespaceWritersTest::folder() const
{
    return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void PidNamespaceWritersTest::anotherCopyTidiesOnlyAbandonedFiles_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("writer still busy") << false;
    QTest::newRow("writer killed midway") << true;
}

void PidNamespaceWritersTest::anotherCopyTidiesOnlyAbandonedFiles()
{
    QFETCH(bool, killed);

    // The busy copy runs here; its process id means nothing in the other copy's namespace.
    Writer busy({}, true, m_target, QStringLiteral("The busy copy (3 Days To Go!)"));
    QVERIFY(!busy.next(QStringLiteral("pid")).startsWith(u'?'));
    const QString temporary = busy.next(QStringLiteral("writing"));
    QVERIFY2(QFileInfo(temporary).isFile(), qPrintable(temporary));
    if (killed) {
        busy.kill();
        QVERIFY(QFileInfo(temporary).isFile());
    }

    // Its first write tidies the folder, then puts its own line in place.
    Writer starting(m_isolation, false, m_target, QStringLiteral("Another copy (3 Days To Go!)"));
    QCOMPARE(starting.next(QStringLiteral("pid")), QStringLiteral("1"));
    QCOMPARE(starting.outcome(), QStringLiteral("done"));
    QCOMPARE(read(), QStringLiteral("Another copy (3 Days To Go!)\n"));
    QCOMPARE(QFileInfo(temporary).isFile(), !killed);

    if (!killed) {
        busy.resume();
        QCOMPARE(busy.outcome(), QStringLiteral("done"));
        QCOMPARE(read(), QStringLiteral("The busy copy (3 Days To Go!)\n"));
    }
    QCOMPARE(folder(), QStringList{QStringLiteral("sig.txt")});
}

void PidNamespaceWritersTest::copiesWithTheSamePidNeverShareAName()
{
    Writer first(m_isolation, true, m_target, QStringLiteral("First (2 Days To Go!)"));
    QCOMPARE(first.next(QStringLiteral("pid")), QStringLiteral("1"));
    const QString firstTemporary = first.next(QStringLiteral("writing"));
    QVERIFY2(QFileInfo(firstTemporary).isFile(), qPrintable(firstTemporary));

    // Same id, same folder, same moment: each has a file of its own, and neither disturbs the
    // other's.
    Writer second(m_isolation, true, m_target, QStringLiteral("Second (2 Days To Go!)"));
    QCOMPARE(second.next(QStringLiteral("pid")), QStringLiteral("1"));
    const QString secondTemporary = second.next(QStringLiteral("writing"));
    QVERIFY2(QFileInfo(secondTemporary).isFile(), qPrintable(secondTemporary));
    QVERIFY2(firstTemporary != secondTemporary, qPrintable(firstTemporary));
    QVERIFY(QFileInfo(firstTemporary).isFile());

    second.resume();
    QCOMPARE(second.outcome(), QStringLiteral("done"));
    QCOMPARE(read(), QStringLiteral("Second (2 Days To Go!)\n"));
    first.resume();
    QCOMPARE(first.outcome(), QStringLiteral("done"));
    QCOMPARE(read(), QStringLiteral("First (2 Days To Go!)\n"));
    QCOMPARE(folder(), QStringList{QStringLiteral("sig.txt")});
}

QTEST_GUILESS_MAIN(PidNamespaceWritersTest)
#include "pid_namespace_writers_test.moc"
