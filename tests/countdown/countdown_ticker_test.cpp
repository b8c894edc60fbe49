// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/count_badge.h"
#include "countdown/countdown_ticker.h"
#include "support/fake_clock.h"
#include "support/line_end.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

namespace {

class FakeDisplay final : public CountdownDisplay
{
public:
    void setCountdownTitle(const QString& title) override { m_title = title; }
    QString countdownTitle() const override { return m_title; }
    void setTimeDisplay(const QString& text) override { timeDisplay = text; }

    QString timeDisplay;

private:
    QString m_title;
};

// Moves on a whole second every time it is read, as a real clock might between two reads.
class RunningClock final : public Clock
{
public:
    explicit RunningClock(DateValue start)
        : m_milliseconds(start.seconds * 1000)
    {}
    qint64 localMilliseconds() const override
    {
        const qint64 now = m_milliseconds;
        m_milliseconds += 1000;
        return now;
    }

private:
    mutable qint64 m_milliseconds;
};

} // namespace

class CountdownTickerTest : public QObject
{
    Q_OBJECT

private slots:
    void showsAndWritesTheCountdown();
    void readsTheClockOncePerTick();
    void unwritableFileDoesNotStopTheCountdown();
    void unreadDateCountsNothing();
};

void CountdownTickerTest::showsAndWritesTheCountdown()
{
    QTemporaryDir dir;
    EventRecord record;
    record.EventDate = at(2027, 1, 11);
    record.SignatureText = QStringLiteral("I Can't Wait!");
    record.SignatureFile = dir.filePath(QStringLiteral("Vornak.txt"));

    FakeClock clock(at(2026, 12, 12, 15, 30));
    SignatureFileWriter writer;
    CountdownTicker ticker(clock, writer);
    FakeDisplay display;
    ticker.Tick(record, display);

    QCOMPARE(display.countdownTitle(), QStringLiteral("30 Days To Go!"));
    QCOMPARE(display.timeDisplay, display.countdownTitle());
    QFile file(record.SignatureFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), withLineEnd(QByteArray("I Can't Wait! (30 Days To Go!)")));
}

void CountdownTickerTest::readsTheClockOncePerTick()
{
    // One second before midnight: parts taken from readings a second apart would give a day
    // and a day's worth of hours at once.
    EventRecord record;
    record.EventDate = at(2026, 5, 3);
    record.ShowHours = record.ShowMinutes = record.ShowSeconds = 1;
    QTemporaryDir dir;
    record.SignatureFile = dir.filePath(QStringLiteral("sig.txt"));

    RunningClock clock(at(2026, 5, 1, 23, 59, 59));
    SignatureFileWriter writer;
    CountdownTicker ticker(clock, writer);
    FakeDisplay display;
    // The time handed back is the reading the countdown was taken from, not a later one.
    QCOMPARE(ticker.Tick(record, display), at(2026, 5, 1, 23, 59, 59));
    QCOMPARE(display.countdownTitle(), QStringLiteral("1 Day 1 Second To Go!"));
}

void CountdownTickerTest::unwritableFileDoesNotStopTheCountdown()
{
    QTemporaryDir dir;
    EventRecord record;
    record.EventDate = at(2026, 5, 2);
    record.SignatureFile = dir.filePath(QStringLiteral("missing/sig.txt"));

    FakeClock clock(at(2026, 5, 1));
    SignatureFileWriter writer;
    CountdownTicker ticker(clock, writer);
    FakeDisplay display;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing/sig.txt")));
    ticker.Tick(record, display);
    QCOMPARE(display.countdownTitle(), QStringLiteral("1 Day To Go!"));
    QVERIFY(!writer.failure().isEmpty());

    clock.set(at(2026, 5, 1, 0, 0, 1));
    record.EventDate = at(2026, 5, 3);
    ticker.Tick(record, display);
    QCOMPARE(display.countdownTitle(), QStringLiteral("2 Days To Go!"));
}

void CountdownTickerTest::unreadDateCountsNothing()
{
    QTemporaryDir dir;
    EventRecord record;
    record.SignatureText = QStringLiteral("I Can't Wait!");
    record.SignatureFile = dir.filePath(QStringLiteral("Vornak.txt"));
    FakeClock clock(at(2026, 12, 12, 15, 30));
    SignatureFileWriter writer;
    CountdownTicker ticker(clock, writer);
    FakeDisplay display;
    record.EventDate = at(2027, 1, 11);
    ticker.Tick(record, display);
    const QByteArray written = withLineEnd(QByteArray("I Can't Wait! (30 Days To Go!)"));

    // No language read the stored date: the record's date is the zero date, which is nobody's
    // event. The title says so, there is no badge, and the file keeps its last line.
    record.EventDate = DateValue{};
    record.UnreadDate = QStringLiteral("Smarch 5, 2027");
    clock.set(at(2026, 12, 13));
    ticker.Tick(record, display);
    QCOMPARE(display.countdownTitle(), QStringLiteral("The event date cannot be read"));
    QCOMPARE(display.timeDisplay, display.countdownTitle());
    QVERIFY(!CountBadgeFor(record).visible);
    QVERIFY(CountdownTicker::unreadDateNotice(record).contains(u"\"Smarch 5, 2027\""));
    QFile file(record.SignatureFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);

    record.UnreadDate = QString();
    ticker.Tick(record, display);
    QCOMPARE(display.countdownTitle(), QStringLiteral("No event date is set"));
}

QTEST_GUILESS_MAIN(CountdownTickerTest)
#include "countdown_ticker_test.moc"
