// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line/exit_status.h"
#include "command_line/window_start.h"
#include "support/fake_line_output.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

using Outcome = SingleInstanceGuard::Outcome;

class WindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    void endOfStart_data();
    void endOfStart();
};

void WindowStartTest::endOfStart_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("status"); // -1: the start goes on to open the window
    QTest::addColumn<QString>("line");

    QTest::newRow("first") << Outcome::First << -1 << QString();
    // Its line is the window's to tell, in the language the window loads.
    QTest::newRow("no lock") << Outcome::Unguarded << -1 << QString();
    QTest::newRow("handed over") << Outcome::HandedOver << ExitStatus::Success
                                 << QStringLiteral("holiday: this event is already being counted "
                                                   "down; its window is brought forward\n");
    QTest::newRow("no answer") << Outcome::NoAnswer << ExitStatus::Failure
                               << QStringLiteral("holiday: this event is already being counted "
                                                 "down by a copy that does not answer\n");
}

void WindowStartTest::endOfStart()
{
    QFETCH(Outcome, outcome);
    QFETCH(int, status);
    QFETCH(QString, line);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const SingleInstanceGuard guard(dir.filePath(QStringLiteral("holiday.conf")), dir.path());
    FakeLineOutput err;
    int loads = 0;
    UserMessages messages(err, [&] { ++loads; });

    const std::optional<int> ended =
        EndOfStart(outcome, guard, QStringLiteral("holiday"), messages);
    QCOMPARE(ended.value_or(-1), status);
    QCOMPARE(QString::fromUtf8(err.written), line);
    // Only a start that has something to say loads a language to say it in.
    QCOMPARE(loads, line.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(WindowStartTest)
#include "window_start_test.moc"
