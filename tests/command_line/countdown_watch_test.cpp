// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line/countdown_watch.h"
#include "support/fake_clock.h"
#include "support/fake_line_output.h"
#include "support/line_end.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

class CountdownWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void printsEachNewSecond();
    void printsOnlyChanges();
    void followsTheStoredEvent();
    void endings_data();
    void endings();
    void noEventAtStart();

private:
    void writeConf(const QByteArray& startDate, const QByteArray& showSeconds);
    std::unique_ptr<CountdownWatch> watch(const char* mode = "--print");

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClock m_clock{at(2026, 7, 5, 10, 0, 0), 2};
    FakeLineOutput m_out;
    FakeLineOutput m_err;
    UserMessages m_messages{m_err};
    std::unique_ptr<CommandLineServices> m_services;
    QList<int> m_finished;
};

void CountdownWatchTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_clock.set(at(2026, 7, 5, 10, 0, 0), 2);
    m_out = {};
    m_err = {};
    m_finished.clear();
    m_services = std::make_unique<CommandLineServices>(
        CommandLineServices{m_clock, SettingsLocationInFolder(m_dir->path()), m_out, m_messages,
                            QLocale(QStringLiteral("en_US"))});
}

void CountdownWatchTest::writeConf(const QByteArray& startDate, const QByteArray& showSeconds)
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Tarrowby")));
    QFile file(m_dir->filePath(QStringLiteral("Tarrowby/tarrowby.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nStartDate=\"" + startDate +
               "\"\nSignature=Hi\nFilename=" + m_dir->filePath(QStringLiteral("sig.txt")).toUtf8() +
               "\nShowSeconds=" + showSeconds + '\n');
}

std::unique_ptr<CountdownWatch> CountdownWatchTest::watch(const char* mode)
{
    const CommandLineRequest request = ParseCommandLine(
        {QStringLiteral("tarrowby"), QString::fromUtf8(mode), QStringLiteral("--watch")});
    return std::make_unique<CountdownWatch>(request, *m_services,
                                            [this](int status) { m_finished.append(status); });
}

void CountdownWatchTest::printsEachNewSecond()
{
    writeConf("August 4, 2026  10:00:05 AM", "1");
    const auto signature = watch("--signature");
    QCOMPARE(signature->start(), -1);
    QCOMPARE(m_out.written, withLineEnd("Hi (30 Days 5 Seconds To Go!)"));
    for (int second = 4; second >= 3; --second) {
        m_clock.advanceMilliseconds(1000);
        signature->onSecond();
    }
    QCOMPARE(m_out.written, withLineEnd("Hi (30 Days 5 Seconds To Go!)") +
                                withLineEnd("Hi (30 Days 4 Seconds To Go!)") +
                                withLineEnd("Hi (30 Days 3 Seconds To Go!)"));
    QVERIFY(m_finished.isEmpty());
    QCOMPARE(m_err.written, QByteArray());
}

void CountdownWatchTest::printsOnlyChanges()
{
    // Days only: the line stays until midnight and is printed once.
    m_clock.set(at(2026, 7, 5, 23, 59, 55), 2);
    writeConf("August 4, 2026  10:00:05 AM", "0");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    for (int second = 0; second < 4; ++second) {
        m_clock.advanceMilliseconds(1000);
        print->onSecond();
    }
    QCOMPARE(m_out.written, withLineEnd("30 Days To Go!"));
    m_clock.advanceMilliseconds(1000);
    print->onSecond();
    QCOMPARE(m_out.written, withLineEnd("30 Days To Go!") + withLineEnd("29 Days To Go!"));
}

void CountdownWatchTest::followsTheStoredEvent()
{
    writeConf("August 4, 2026  10:00:05 AM", "0");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    // The window saves another event: the next second shows it.
    writeConf("July 15, 2026", "0");
    m_clock.advanceMilliseconds(1000);
    print->onSecond();
    QCOMPARE(m_out.written, withLineEnd("30 Days To Go!") + withLineEnd("10 Days To Go!"));
}

void CountdownWatchTest::endings_data()
{
    QTest::addColumn<int>("ending"); // 0 reader gone, 1 output fails, 2 settings deleted
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("reader gone") << 0 << 0 << QByteArray();
    QTest::newRow("output fails") << 1 << 1 << QByteArray("cannot write the output");
    QTest::newRow("settings deleted") << 2 << 1 << QByteArray("no event is set");
}

void CountdownWatchTest::endings()
{
    QFETCH(int, ending);
    QFETCH(int, status);
    QFETCH(QByteArray, err);

    writeConf("August 4, 2026  10:00:05 AM", "1");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    if (ending == 2)
        QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("Tarrowby/tarrowby.conf"))));
    else
        m_out.result = ending == 0 ? WriteResult::ReaderGone : WriteResult::Failed;
    m_clock.advanceMilliseconds(1000);
    print->onSecond();
    QCOMPARE(m_finished, QList<int>{status});
    QVERIFY2(m_err.written.contains(err), m_err.written.constData());
    QCOMPARE(m_err.written.count('\n'), err.isEmpty() ? 0 : 1);
}

void CountdownWatchTest::noEventAtStart()
{
    const auto print = watch();
    QCOMPARE(print->start(), 1);
    QCOMPARE(m_out.written, QByteArray());
    QVERIFY(m_err.written.contains("no event is set for \"tarrowby\""));
    QVERIFY(m_finished.isEmpty());
}

QTEST_GUILESS_MAIN(CountdownWatchTest)
#include "countdown_watch_test.moc"
