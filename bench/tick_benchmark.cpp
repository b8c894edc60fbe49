// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Times one Tick with every unit shown against the least a tick was once thought to need: write
// the same line to a temporary file in the same folder and rename it over the target. Both run
// interleaved in the same process, so a busy machine weighs on both alike; the last line printed
// is the ratio. On ext4 the tick can come out cheaper than this floor: renaming over a file makes
// ext4 write it to disk at once, which the tick avoids by exchanging the names instead.

#include "countdown/countdown_text.h"
#include "countdown/countdown_ticker.h"
#include "countdown/system_clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <vector>

using namespace tarrowby;

namespace {

// Moves on a second at every reading, so that every tick has a new line to write, as it does
// when seconds are shown.
class SteppingClock final : public Clock
{
public:
    qint64 localMilliseconds() const override { return m_milliseconds += 1000; }

private:
    mutable qint64 m_milliseconds = SystemClock().localMilliseconds();
};

class NullDisplay final : public CountdownDisplay
{
public:
    void setCountdownTitle(const QString& title) override { m_title = title; }
    QString countdownTitle() const override { return m_title; }
    void setTimeDisplay(const QString& text) override { m_caption = text; }

private:
    QString m_title;
    QString m_caption;
};

// The floor: open, write, close, rename, with nothing around it.
bool writeAndRename(const QByteArray& temporary, const QByteArray& target, const QByteArray& bytes)
{
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written && ::rename(temporary.constData(), target.constData()) == 0;
}

qint64 threadCpuNanoseconds()
{
    timespec now = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }

    EventRecord record;
    record.EventDate = DateValue{DateValue::SecondsPerDay * 60000};
    record.ShowHours = record.ShowMinutes = record.ShowSeconds = 1;
    record.SignatureText = QStringLiteral("I Can't Wait!");
    record.SignatureFile = dir.filePath(QStringLiteral("tick.txt"));

    SteppingClock clock;
    SignatureFileWriter writer;
    CountdownTicker ticker(clock, writer);
    NullDisplay display;

    ticker.Tick(record, display);
    const QByteArray line = SignatureFileWriter::fileContents(
        SignatureLine(record.SignatureText, display.countdownTitle()));
    const QByteArray floorTarget = QFile::encodeName(dir.filePath(QStringLiteral("floor.txt")));
    const QByteArray floorTemporary = QFile::encodeName(dir.filePath(QStringLiteral(".floor.tmp")));

    // Ticks and floor writes alternate one by one and are timed in this thread's CPU time (user
    // and system), so that other processes on a shared machine weigh on neither. Each round gives
    // a ratio; the median of the rounds is the result.
    constexpr int Rounds = 41;
    constexpr int PerRound = 100;
    std::vector<double> tickTimes;
    std::vector<double> floorTimes;
    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round) {
        qint64 tickNanoseconds = 0;
        qint64 floorNanoseconds = 0;
        for (int i = 0; i < PerRound; ++i) {
            // Alternate which goes first, so neither always inherits a warm or a cold cache.
            for (int part = 0; part < 2; ++part) {
                const bool tick = (part == 0) == (i % 2 == 0);
                const qint64 start = threadCpuNanoseconds();
                if (tick)
                    ticker.Tick(record, display);
                else if (!writeAndRename(floorTemporary, floorTarget, line))
                    return 1;
                (tick ? tickNanoseconds : floorNanoseconds) += threadCpuNanoseconds() - start;
            }
        }
        tickTimes.push_back(double(tickNanoseconds) / 1000.0 / PerRound);
        floorTimes.push_back(double(floorNanoseconds) / 1000.0 / PerRound);
        ratios.push_back(double(tickNanoseconds) / double(floorNanoseconds));
    }
    if (!writer.failure().isEmpty()) {
        std::fprintf(stderr, "the tick could not write: %s\n", qPrintable(writer.failure()));
        return 1;
    }

    std::printf("tick:  %.2f us CPU (median of %d rounds of %d)\n", median(tickTimes), Rounds,
                PerRound);
    std::printf("floor: %.2f us CPU (write a temporary file, rename it over the target)\n",
                median(floorTimes));
    std::printf("tick/floor: %.2f\n", median(ratios));
    return 0;
}
