// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line/countdown_watch.h"
#include "command_line/wake_timer.h"
#include "support/fake_clock.h"
#include "support/fake_line_output.h"
#include "support/line_end.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

namespace {

// Keeps the moment it was asked to wake at; the test moves the clock there and wakes it.
class FakeWakeTimer final : public WakeTimer
{
public:
    void wakeAt(qint64 localMilliseconds) override { target = localMilliseconds; }
    void stop() override { target = -1; }
    void fire() { emit woke(); }

    qint64 target = -1;
};

} // namespace

Q_DECLARE_METATYPE(tarrowby::DateValue)

class CountdownWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sleepsUntilTheTextCanChange_data();
    void sleepsUntilTheTextCanChange();
    void printsEachNewSecond();
    void clockSetBackLooksAgain();
    void followsTheStoredEvent();
    void endings_data();
    void endings();
    void saveUnderWaySaysNothing();
    void countsOnWithoutAnEvent_data();
    void countsOnWithoutAnEvent();
    void noCountdownAtStart_data();
    void noCountdownAtStart();

private:
    void writeConf(const QByteArray& startDate, const QByteArray& units);
    std::unique_ptr<CountdownWatch> watch(const char* mode = "--print");
    // Moves the clock to the moment the watch asked for and wakes it there.
    void wakeAsAsked(CountdownWatch& watch);

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClock m_clock;
    FakeLineOutput m_out;
    FakeLineOutput m_err;
    UserMessages m_messages{m_err};
    FakeWakeTimer m_timer;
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
    m_timer.target = -1;
    m_finished.clear();
    m_services = std::make_unique<CommandLineServices>(
        CommandLineServices{m_clock, SettingsLocationInFolder(m_dir->path()), m_out, m_messages,
                            QLocale(QStringLiteral("en_US"))});
}

void CountdownWatchTest::writeConf(const QByteArray& startDate, const QByteArray& units)
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Tarrowby")));
    QFile file(m_dir->filePath(QStringLiteral("Tarrowby/tarrowby.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // `units`: which of hours, minutes and seconds are shown, such as "110".
    file.write("[General]\nStartDate=\"" + startDate +
               "\"\nSignature=Hi\nFilename=" + m_dir->filePath(QStringLiteral("sig.txt")).toUtf8() +
               "\nShowHours=" + units.mid(0, 1) + "\nShowMinutes=" + units.mid(1, 1) +
               "\nShowSeconds=" + units.mid(2, 1) + '\n');
}

std::unique_ptr<CountdownWatch> CountdownWatchTest::watch(const char* mode)
{
    const CommandLineRequest request = ParseCommandLine(
        {QStringLiteral("tarrowby"), QString::fromUtf8(mode), QStringLiteral("--watch")});
    return std::make_unique<CountdownWatch>(request, *m_services, m_timer,
                                            [this](int status) { m_finished.append(status); });
}

void CountdownWatchTest::wakeAsAsked(CountdownWatch&)
{
    QVERIFY(m_timer.target >= 0);
    m_clock.advanceMilliseconds(m_timer.target - m_clock.localMilliseconds());
    m_timer.fire();
}

void CountdownWatchTest::sleepsUntilTheTextCanChange_data()
{
    QTest::addColumn<QByteArray>("units");
    QTest::addColumn<DateValue>("wake");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // From 10:00:00.002 on 5 July, counting to 4 August 10:00:05.
    QTest::newRow("days alone: midnight")
        << QByteArray("000") << at(2026, 7, 6) << QByteArray("30 Days") << QByteArray("29 Days");
    QTest::newRow("hours: the next hour")
        << QByteArray("100") << at(2026, 7, 5, 11) << QByteArray("30 Days")
        << QByteArray("29 Days 23 Hours");
    QTest::newRow("minutes: the next minute")
        << QByteArray("110") << at(2026, 7, 5, 10, 1) << QByteArray("30 Days")
        << QByteArray("29 Days 23 Hours 59 Minutes");
    QTest::newRow("seconds: the next second")
        << QByteArray("111") << at(2026, 7, 5, 10, 0, 1) << QByteArray("30 Days 5 Seconds")
        << QByteArray("30 Days 4 Seconds");
    // Hand-edited flags count as the window's check boxes leave them: seconds bring the rest.
    QTest::newRow("seconds without hours")
        << QByteArray("001") << at(2026, 7, 5, 10, 0, 1) << QByteArray("30 Days 5 Seconds")
        << QByteArray("30 Days 4 Seconds");
}

void CountdownWatchTest::sleepsUntilTheTextCanChange()
{
    QFETCH(QByteArray, units);
    QFETCH(DateValue, wake);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    writeConf("August 4, 2026  10:00:05 AM", units);
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    QCOMPARE(m_timer.target, wake.seconds * 1000);
    wakeAsAsked(*print);
    QCOMPARE(m_out.written, withLineEnd(before + " To Go!") + withLineEnd(after + " To Go!"));
    QVERIFY(m_timer.target > wake.seconds * 1000);
    QVERIFY(m_finished.isEmpty());
}

void CountdownWatchTest::printsEachNewSecond()
{
    writeConf("August 4, 2026  10:00:05 AM", "111");
    const auto signature = watch("--signature");
    QCOMPARE(signature->start(), -1);
    for (int second = 0; second < 2; ++second)
        wakeAsAsked(*signature);
    QCOMPARE(m_out.written, withLineEnd("Hi (30 Days 5 Seconds To Go!)") +
                                withLineEnd("Hi (30 Days 4 Seconds To Go!)") +
                                withLineEnd("Hi (30 Days 3 Seconds To Go!)"));
    QCOMPARE(m_timer.target, at(2026, 7, 5, 10, 0, 3).seconds * 1000);
    QCOMPARE(m_err.written, QByteArray());
}

void CountdownWatchTest::clockSetBackLooksAgain()
{
    // Days alone, just before midnight: the timer wakes the watch early when the wall clock is
    // set back a day, and the watch prints the day's line and sleeps until the new midnight.
    m_clock.set(at(2026, 7, 5, 23, 59, 55));
    writeConf("August 4, 2026  10:00:05 AM", "000");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    m_clock.set(at(2026, 7, 4, 23, 59, 55));
    m_timer.fire();
    QCOMPARE(m_out.written, withLineEnd("30 Days To Go!") + withLineEnd("31 Days To Go!"));
    QCOMPARE(m_timer.target, at(2026, 7, 5).seconds * 1000);
    // Woken with nothing changed, it prints nothing and sleeps on.
    m_timer.fire();
    QCOMPARE(m_out.written.count('\n'), 2);
}

void CountdownWatchTest::followsTheStoredEvent()
{
    writeConf("August 4, 2026  10:00:05 AM", "000");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    // The window saves another event, in another language: it shows at once.
    writeConf("Juli 15, 2026", "100");
    print->settingsChanged();
    QCOMPARE(m_out.written, withLineEnd("30 Days To Go!") + withLineEnd("9 Days 14 Hours To Go!"));
    QCOMPARE(m_timer.target, at(2026, 7, 5, 11).seconds * 1000);
    // A change that leaves the line as it is prints nothing.
    writeConf("July 15, 2026", "100");
    print->settingsChanged();
    QCOMPARE(m_out.written.count('\n'), 2);
    QVERIFY(m_finished.isEmpty());
}

void CountdownWatchTest::endings_data()
{
    QTest::addColumn<int>("ending"); // 0 reader gone, 1 output fails, 2 deleted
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

    writeConf("August 4, 2026  10:00:05 AM", "111");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    if (ending == 2) {
        QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("Tarrowby/tarrowby.conf"))));
        print->settingsChanged();
        // Not at once, as a save may yet put a new file in its place; the seconds go on.
        for (int second = 0; second < 5 && m_finished.isEmpty(); ++second)
            wakeAsAsked(*print);
        QCOMPARE(m_clock.localMilliseconds(),
                 at(2026, 7, 5, 10).seconds * 1000 + 2 + CountdownWatch::SettleMilliseconds);
        QCOMPARE(m_out.written.count('\n'), 3);
    } else {
        m_out.result = ending == 0 ? WriteResult::ReaderGone : WriteResult::Failed;
        wakeAsAsked(*print);
    }
    QCOMPARE(m_finished, QList<int>{status});
    QCOMPARE(m_timer.target, qint64(-1));
    QVERIFY2(m_err.written.contains(err), m_err.written.constData());
    QCOMPARE(m_err.written.count('\n'), err.isEmpty() ? 0 : 1);
    // Once ended, nothing more comes of it.
    print->settingsChanged();
    m_timer.fire();
    QCOMPARE(m_finished.size(), 1);
}

void CountdownWatchTest::saveUnderWaySaysNothing()
{
    // An editor that saves in place: the file empty at the first notice, whole at the next.
    writeConf("August 4, 2026  10:00:05 AM", "000");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    QFile conf(m_dir->filePath(QStringLiteral("Tarrowby/tarrowby.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.close();
    print->settingsChanged();
    writeConf("July 15, 2026", "000");
    print->settingsChanged();
    QCOMPARE(m_out.written, withLineEnd("30 Days To Go!") + withLineEnd("10 Days To Go!"));
    QCOMPARE(m_timer.target, at(2026, 7, 6).seconds * 1000);
    wakeAsAsked(*print);
    QCOMPARE(m_err.written, QByteArray());
    QVERIFY(m_finished.isEmpty());
}

void CountdownWatchTest::countsOnWithoutAnEvent_data()
{
    QTest::addColumn<QByteArray>("contents"); // of the settings file; null: the folder moved away
    QTest::addColumn<QByteArray>("err");
    const QByteArray noEvent("no event is set for \"tarrowby\"");
    QTest::newRow("emptied") << QByteArray("") << noEvent;
    QTest::newRow("half written") << QByteArray("[General]\nStartDate=\"August 4, 20") << noEvent;
    QTest::newRow("garbage") << QByteArray("\x01\xff[[General\nStart\0Date=\"\n\xfe") << noEvent;
    QTest::newRow("a date no language reads")
        << QByteArray("[General]\nStartDate=Smarch 4, 2026\nFilename=/sig.txt\n")
        << QByteArray("\"Smarch 4, 2026\", cannot be read in any language");
    QTest::newRow("the folder moved away") << QByteArray() << noEvent;
}

void CountdownWatchTest::countsOnWithoutAnEvent()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, err);

    writeConf("August 4, 2026  10:00:05 AM", "000");
    const auto print = watch();
    QCOMPARE(print->start(), -1);
    const QString folder = m_dir->filePath(QStringLiteral("Tarrowby"));
    const auto spoil = [&] {
        if (contents.isNull())
            return QDir(m_dir->path()).rename(folder, folder + QLatin1String(".away"));
        QFile conf(folder + QLatin1String("/tarrowby.conf"));
        return conf.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               conf.write(contents) == contents.size();
    };
    QVERIFY(spoil());
    print->settingsChanged();
    // A save may be under way: nothing said yet, and a look again after a while, which more
    // notices (as from a watcher that asks each second) do not put off.
    QCOMPARE(m_err.written, QByteArray());
    const qint64 settle = m_clock.localMilliseconds() + CountdownWatch::SettleMilliseconds;
    QCOMPARE(m_timer.target, settle);
    m_clock.advanceMilliseconds(1000);
    print->settingsChanged();
    QCOMPARE(m_timer.target, settle);
    wakeAsAsked(*print);
    QVERIFY2(m_err.written.contains(err), m_err.written.constData());
    QCOMPARE(m_err.written.count('\n'), 1);
    // Counting on to the event read before: the next day's line at midnight.
    QCOMPARE(m_timer.target, at(2026, 7, 6).seconds * 1000);
    wakeAsAsked(*print);
    QCOMPARE(m_out.written, withLineEnd("30 Days To Go!") + withLineEnd("29 Days To Go!"));

    // Spoilt again: said once only.
    QVERIFY(contents.isNull() || spoil());
    print->settingsChanged();
    wakeAsAsked(*print);
    QCOMPARE(m_err.written.count('\n'), 1);

    // Mended: the new event at once.
    if (contents.isNull())
        QVERIFY(QDir(m_dir->path()).rename(folder + QLatin1String(".away"), folder));
    writeConf("July 15, 2026", "000");
    print->settingsChanged();
    QVERIFY(m_out.written.endsWith(withLineEnd("29 Days To Go!") + withLineEnd("9 Days To Go!")));
    QVERIFY(m_finished.isEmpty());
    QCOMPARE(m_err.written.count('\n'), 1);
}

void CountdownWatchTest::noCountdownAtStart_data()
{
    QTest::addColumn<QByteArray>("startDate"); // empty: no settings at all
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("no event") << QByteArray() << QByteArray("no event is set for \"tarrowby\"");
    // The zero date the record holds is never counted from.
    QTest::newRow("a date no language reads")
        << QByteArray("Smarch 4, 2026") << QByteArray("\"Smarch 4, 2026\", cannot be read");
}

void CountdownWatchTest::noCountdownAtStart()
{
    QFETCH(QByteArray, startDate);
    QFETCH(QByteArray, err);

    if (!startDate.isEmpty())
        writeConf(startDate, "000");
    const auto print = watch();
    QCOMPARE(print->start(), 1);
    QCOMPARE(m_out.written, QByteArray());
    QVERIFY2(m_err.written.contains(err), m_err.written.constData());
    QVERIFY(m_finished.isEmpty());
}

QTEST_GUILESS_MAIN(CountdownWatchTest)
#include "countdown_watch_test.moc"
