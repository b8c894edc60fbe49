// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/qt_process_launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

class QtProcessLauncherTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void knowsWhichProgramsExist();
    void passesTheProgramAndArgumentsWithoutAShell();
    void reportsAProgramThatCannotStart_data();
    void reportsAProgramThatCannotStart();

private:
    QString makeFile(const QString& name, const QByteArray& contents, QFile::Permissions extra);

    // init makes a fresh folder for each test. Replacing the pointer destroys the previous
    // QTemporaryDir, which removes that folder with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void QtProcessLauncherTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QString QtProcessLauncherTest::makeFile(const QString& name, const QByteArray& contents,
                                        QFile::Permissions extra)
{
    // Returns an empty path where the file cannot be written in full or its permissions cannot be
    // set, and callers check for that with QVERIFY.
    const QString path = QDir(m_folder->path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    file.close();
    // The owner can always read and write; `extra` adds the execute permission, or nothing for a
    // file that must not run.
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | extra) ? path : QString();
}

void QtProcessLauncherTest::knowsWhichProgramsExist()
{
    const QString program = makeFile(QStringLiteral("MSINFO32.EXE"), "x", QFile::ExeOwner);
    QVERIFY(!program.isEmpty());
    // A folder with a program-like suffix, to show that a directory is not counted as a program.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("folder.exe")));

    const QtProcessLauncher launcher;
    QVERIFY(launcher.programExists(program));
    QVERIFY(!launcher.programExists(QDir(m_folder->path()).filePath(QStringLiteral("absent"))));
    QVERIFY(!launcher.programExists(QDir(m_folder->path()).filePath(QStringLiteral("folder.exe"))));
    // An empty path counts as no program.
    QVERIFY(!launcher.programExists(QString()));
}

void QtProcessLauncherTest::passesTheProgramAndArgumentsWithoutAShell()
{
#ifdef Q_OS_WIN
    QSKIP("The stand-in program is a shell script; Windows starts the tool with no arguments");
#endif
    // The program writes its arguments, one a line, to a file the test watches. A shell between
    // would have run the command in the argument and split the one with spaces.
    const QString output = QDir(m_folder->path()).filePath(QStringLiteral("arguments.txt"));
    // The script takes the output file as its first argument and writes the rest, one per line, to
    // a .part file, then renames it. The file therefore appears only once complete, and the wait
    // below never reads it half-written.
    const QString program =
        makeFile(QStringLiteral("system info tool"),
                 "#!/bin/sh\nout=\"$1\"; shift\nprintf '%s\\n' \"$@\" > \"$out.part\"\n"
                 "mv \"$out.part\" \"$out\"\n",
                 QFile::ExeOwner);
    QVERIFY(!program.isEmpty());
    const QString hacked = QDir(m_folder->path()).filePath(QStringLiteral("hacked"));
    // A shell would change each of these: it would split the first in two, run touch through the
    // command substitution in the second, and run touch after the semicolon in the third. Either
    // run would create `hacked`.
    const QStringList arguments{QStringLiteral("two words"),
                                QLatin1String("$(touch ") + hacked + QLatin1String(")"),
                                QLatin1String("a;touch ") + hacked};

    QtProcessLauncher launcher;
    QVERIFY(launcher.startDetached(program, QStringList{output} + arguments));

    QFile written(output);
    // The program runs detached, so the test polls for up to ten seconds for the renamed file to
    // appear.
    QTRY_VERIFY_WITH_TIMEOUT(written.exists(), 10000);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), arguments.join(u'\n') + u'\n');
    QVERIFY(!QFile::exists(hacked));
}

void QtProcessLauncherTest::reportsAProgramThatCannotStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("executable");

    // Three ways to fail: an empty path, a name with no file behind it, and a script made without
    // the execute permission.
    QTest::newRow("empty path") << QString() << false << false;
    QTest::newRow("missing file") << QStringLiteral("msinfo32") << false << false;
    QTest::newRow("file that may not run") << QStringLiteral("msinfo32") << true << false;
}

void QtProcessLauncherTest::reportsAProgramThatCannotStart()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, executable);

    // An empty name keeps the path empty rather than pointing it at the folder itself.
    QString program = name.isEmpty() ? QString() : QDir(m_folder->path()).filePath(name);
    if (create)
        QVERIFY(!makeFile(name, "#!/bin/sh\n", executable ? QFile::ExeOwner : QFile::Permissions())
                     .isEmpty());

    QtProcessLauncher launcher;
    // Every case must be reported as a failure by startDetached itself.
    QVERIFY(!launcher.startDetached(program, {}));
}

QTEST_GUILESS_MAIN(QtProcessLauncherTest)
#include "qt_process_launcher_test.moc"
