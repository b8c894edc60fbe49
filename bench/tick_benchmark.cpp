// Times one Tick with every unit shown against the least any tick must do: write the same line
// to a temporary file in the same folder and rename it over the target. Both run interleaved in
// the same process, so a busy machine slows both alike; the last line printed is the ratio.

#include "countdown/countdown_text.h"
#include "countdown/countdown_ticker.h"
#include "countdown/system_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace tarrowby;

namespace {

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

    SystemClock clock;
    SignatureFileWriter writer;
    CountdownTicker ticker(clock, writer);
    NullDisplay display;

    ticker.Tick(record, display);
    const QByteArray line = SignatureFileWriter::fileContents(
        SignatureLine(record.SignatureText, display.countdownTitle()));
    const QByteArray floorTarget = QFile::encodeName(dir.filePath(QStringLiteral("floor.txt")));
    const QByteArray floorTemporary = QFile::encodeName(dir.filePath(QStringLiteral(".floor.tmp")));

    constexpr int Rounds = 41;
    constexpr int PerRound = 200;
    std::vector<double> tickTimes;
    std::vector<double> floorTimes;
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        // Alternate which goes first, so neither always inherits a warm or a cold cache.
        for (int part = 0; part < 2; ++part) {
            const bool tick = (part == 0) == (round % 2 == 0);
            timer.start();
            for (int i = 0; i < PerRound; ++i) {
                if (tick)
                    ticker.Tick(record, display);
                else if (!writeAndRename(floorTemporary, floorTarget, line))
                    return 1;
            }
            const double microseconds = double(timer.nsecsElapsed()) / 1000.0 / PerRound;
            (tick ? tickTimes : floorTimes).push_back(microseconds);
        }
    }
    if (!writer.failure().isEmpty()) {
        std::fprintf(stderr, "the tick could not write: %s\n", qPrintable(writer.failure()));
        return 1;
    }

    const double tickMedian = median(tickTimes);
    const double floorMedian = median(floorTimes);
    std::printf("tick:  %.2f us (median of %d rounds of %d)\n", tickMedian, Rounds, PerRound);
    std::printf("floor: %.2f us (write a temporary file, rename it over the target)\n",
                floorMedian);
    std::printf("tick/floor: %.2f\n", tickMedian / floorMedian);
    return 0;
}
