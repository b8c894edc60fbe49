// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "single_instance/activation_mailbox.h"
#include "single_instance/single_instance_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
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
using namespace std::chrono_literals;

class SingleInstanceGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameFileSameGuard_data();
    void sameFileSameGuard();
    void laterStartsAreHandedOver();
    void requestHeldOpenIsTakenOnceClosed();
    void deadCopyLeavesNothingThatBlocks_data();
    void deadCopyLeavesNothingThatBlocks();
    void noLockRunsUnguarded();
    void lockWithoutRuntimeFolder_data();
    void lockWithoutRuntimeFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void SingleInstanceGuardTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(path(QStringLiteral("config/Tarrowby"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("runtime"))));
#ifndef Q_OS_WIN
    QVERIFY(QFile::link(path(QStringLiteral("config")), path(QStringLiteral("linked"))));
#endif
}

void SingleInstanceGuardTest::sameFileSameGuard_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    const QString file = QStringLiteral("config/Tarrowby/tarrowby.conf");
    QTest::newRow("same spelling") << file << file << true;
    QTest::newRow("through ..") << file << QStringLiteral("config/../config/Tarrowby/tarrowby.conf")
                                << true;
#ifndef Q_OS_WIN
    // QFile::link makes a shortcut on Windows, which no path goes through.
    QTest::newRow("through a linked folder")
        << file << QStringLiteral("linked/Tarrowby/tarrowby.conf") << true;
    QTest::newRow("folders that do not exist yet, linked")
        << QStringLiteral("config/new/Tarrowby/x.conf")
        << QStringLiteral("linked/new/Tarrowby/x.conf") << true;
#endif
    QTest::newRow("another name") << file << QStringLiteral("config/Tarrowby/holiday.conf")
                                  << false;
    QTest::newRow("another settings folder")
        << file << QStringLiteral("other/Tarrowby/tarrowby.conf") << false;
}

void SingleInstanceGuardTest::sameFileSameGuard()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    const QString runtime = path(QStringLiteral("runtime"));
    // Before and after the first run writes the file, the guard must stay the same.
    for (bool written : {false, true}) {
        if (written) {
            QFile file(path(first));
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const SingleInstanceGuard a(path(first), runtime);
        const SingleInstanceGuard b(path(second), runtime);
        QCOMPARE(a.lockPath() == b.lockPath(), same);
        QCOMPARE(a.mailboxPath() == b.mailboxPath(), same);
        QVERIFY(a.lockPath().startsWith(runtime));
    }
}

void SingleInstanceGuardTest::laterStartsAreHandedOver()
{
    const QString settings = path(QStringLiteral("config/Tarrowby/tarrowby.conf"));
    const QString runtime = path(QStringLiteral("runtime"));
    SingleInstanceGuard first(settings, runtime);
    QCOMPARE(first.claim(), SingleInstanceGuard::Outcome::First);

    // A later start blocks as the program's would, so it runs beside this event loop.
    struct LaterStart
    {
        std::atomic<int> outcome = -1;
        std::thread thread;
    };
    const auto startLater = [&](LaterStart& start, const QString& activationToken = {}) {
        start.thread = std::thread([&, activationToken] {
            SingleInstanceGuard guard(settings, runtime);
            guard.setActivationToken(activationToken);
            start.outcome = int(guard.claim(5s));
        });
    };
    const auto outcomeOf = [](LaterStart& start) {
        const bool answered = QTest::qWaitFor([&] { return start.outcome != -1; }, 10000);
        start.thread.join();
        return answered ? SingleInstanceGuard::Outcome(start.outcome.load())
                        : SingleInstanceGuard::Outcome::NoAnswer;
    };

    // The first copy watches only once its window module has loaded; a start in between leaves
    // its request and waits for it.
    LaterStart second;
    startLater(second);
    QVERIFY(QTest::qWaitFor([&] { return !QDir(first.mailboxPath()).isEmpty(); }, 5000));
    ActivationMailbox mailbox(first.mailboxPath());
    QSignalSpy asked(&mailbox, &ActivationMailbox::activationRequested);
    QCOMPARE(outcomeOf(second), SingleInstanceGuard::Outcome::HandedOver);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.last().at(0).toString(), QString());

    // Once it watches, every start is answered as it comes, with the token its launcher gave
    // it, and nothing is left behind.
    LaterStart third;
    const QString token = QStringLiteral("a1b2c3d4-launcher-token");
    startLater(third, token);
    QCOMPARE(outcomeOf(third), SingleInstanceGuard::Outcome::HandedOver);
    QCOMPARE(asked.count(), 2);
    QCOMPARE(asked.last().at(0).toString(), token);
    QVERIFY(QDir(first.mailboxPath()).isEmpty());

    // Another event runs beside it.
    SingleInstanceGuard other(path(QStringLiteral("config/Tarrowby/holiday.conf")), runtime);
    QCOMPARE(other.claim(), SingleInstanceGuard::Outcome::First);
}

void SingleInstanceGuardTest::requestHeldOpenIsTakenOnceClosed()
{
    // The running copy may look while a later start, held up by a busy machine, still has its
    // request open: Windows refuses to remove an open file, and its closing is no change that
    // the folder's watch reports.
    const QString folder = path(QStringLiteral("runtime/mailbox"));
    QVERIFY(QDir().mkpath(folder));
    QFile held(QDir(folder).filePath(QStringLiteral("show-4242")));
    QVERIFY(held.open(QIODevice::WriteOnly));
    ActivationMailbox mailbox(folder);
    QSignalSpy asked(&mailbox, &ActivationMailbox::activationRequested);
    QCoreApplication::processEvents();
    held.close();
    QTRY_COMPARE(asked.count(), 1);
    QVERIFY(QDir(folder).isEmpty());
}

void SingleInstanceGuardTest::deadCopyLeavesNothingThatBlocks_data()
{
    QTest::addColumn<bool>("namingThisProcess");
    QTest::newRow("naming a process that has ended") << false;
#ifdef Q_OS_WIN
    // Process ids come round again (under Wine, the next start gets the very id of the copy that
    // ended with its session), and the file outlives a restart: a lock as earlier versions left
    // it, naming this very process by id and name.
    QTest::newRow("naming this very process") << true;
#endif
}

void SingleInstanceGuardTest::deadCopyLeavesNothingThatBlocks()
{
    QFETCH(bool, namingThisProcess);
    const QString settings = path(QStringLiteral("config/Tarrowby/tarrowby.conf"));
    const QString runtime = path(QStringLiteral("runtime"));
    SingleInstanceGuard guard(settings, runtime);
    // What a killed copy leaves: its lock.
    QByteArray leftBehind;
    if (namingThisProcess) {
        QLockFile earlier(path(QStringLiteral("earlier.lock")));
        QVERIFY(earlier.tryLock(0));
        QFile written(path(QStringLiteral("earlier.lock")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        leftBehind = written.readAll();
    } else {
#ifdef Q_OS_WIN
        // QLockFile names the host by its COMPUTERNAME on Windows.
        const QByteArray host = qgetenv("COMPUTERNAME");
#else
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
#endif
        leftBehind = QByteArray("2147483646\ntarrowby\n") + host + '\n';
    }
    QFile lock(guard.lockPath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QCOMPARE(lock.write(leftBehind), leftBehind.size());
    lock.close();

    QCOMPARE(guard.claim(1s), SingleInstanceGuard::Outcome::First);
    // Now held by a live copy, this one, for a start that comes next (on a thread of its own, as
    // a process of its own would be).
    std::atomic<int> next = -1;
    std::thread([&] { next = int(SingleInstanceGuard(settings, runtime).claim(0ms)); }).join();
    QCOMPARE(SingleInstanceGuard::Outcome(next.load()), SingleInstanceGuard::Outcome::NoAnswer);
}

void SingleInstanceGuardTest::noLockRunsUnguarded()
{
    // Something else stands where the lock would go: the start runs, and the line it is given
    // names the lock that could not be made.
    const QString settings = path(QStringLiteral("config/Tarrowby/tarrowby.conf"));
#ifdef Q_OS_WIN
    // The lock is a named mutex there, which needs no folder: an object of another kind under
    // its name.
    SingleInstanceGuard guard(settings, path(QStringLiteral("runtime")));
    const std::wstring name =
        (QStringLiteral("Local\\") + QFileInfo(guard.lockPath()).completeBaseName()).toStdWString();
    const HANDLE other = CreateEventW(nullptr, FALSE, FALSE, name.c_str());
    QVERIFY(other);
    const auto closeOther = qScopeGuard([other] { CloseHandle(other); });
#else
    // A runtime folder that cannot be made: a file stands where it would go.
    QFile blocker(path(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SingleInstanceGuard guard(settings, path(QStringLiteral("not-a-folder/runtime")));
#endif
    QCOMPARE(guard.claim(0ms), SingleInstanceGuard::Outcome::Unguarded);
    const QString line =
        guard.outcomeLine(SingleInstanceGuard::Outcome::Unguarded, QStringLiteral("tarrowby"));
    QVERIFY2(line.contains(QDir::toNativeSeparators(guard.lockPath())), qPrintable(line));
}

void SingleInstanceGuardTest::lockWithoutRuntimeFolder_data()
{
    QTest::addColumn<QString>("standing"); // what stands where the lock's folder goes
    QTest::addColumn<bool>("guarded");
    QTest::newRow("nothing: made private") << "" << true;
    QTest::newRow("the user's folder, open to all: closed") << "open folder" << true;
    QTest::newRow("a link to another folder") << "link" << false;
    QTest::newRow("another user's folder") << "other user's" << false;
}

void SingleInstanceGuardTest::lockWithoutRuntimeFolder()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the lock, a mutex, by the user's own temporary folder");
#else
    QFETCH(QString, standing);
    QFETCH(bool, guarded);

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const auto restore = qScopeGuard([&] {
        for (const auto& [variable, value] :
             {std::pair{"XDG_RUNTIME_DIR", runtime}, std::pair{"XDG_CACHE_HOME", cache}}) {
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        }
    });
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(path(QStringLiteral("cache"))));
    const QString folder = path(QStringLiteral("cache/Tarrowby/locks"));
    const QByteArray name = QFile::encodeName(folder);
    QVERIFY(QDir().mkpath(path(QStringLiteral("cache/Tarrowby"))));
    if (standing == u"open folder") {
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
        QCOMPARE(::chmod(name.constData(), 0777), 0);
    } else if (standing == u"link") {
        // Another user's, say, set up to catch the lock.
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), folder));
    } else if (standing == u"other user's") {
        if (::geteuid() != 0)
            QSKIP("only root can make a folder another user's");
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    }

    SingleInstanceGuard guard(path(QStringLiteral("config/Tarrowby/tarrowby.conf")));
    QCOMPARE(QFileInfo(guard.lockPath()).path(), folder);
    if (!guarded) {
        QCOMPARE(guard.claim(0ms), SingleInstanceGuard::Outcome::Unguarded);
        QVERIFY(!QFileInfo::exists(guard.lockPath()));
        return;
    }
    QCOMPARE(guard.claim(0ms), SingleInstanceGuard::Outcome::First);
    QVERIFY(QFileInfo::exists(guard.lockPath()));
    struct stat info = {};
    QCOMPARE(::lstat(name.constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(info.st_uid, ::geteuid());
#endif
}

QTEST_GUILESS_MAIN(SingleInstanceGuardTest)
#include "single_instance_guard_test.moc"
