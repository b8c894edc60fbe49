// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_watch.h"

#include "countdown/countdown_text.h"
#include "run_once.h"
#include "wake_timer.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tarrowby {

namespace {

// The status that means the watch goes on; it differs from each exit status (0, 1 and 2), so one
// int carries both.
constexpr int GoOn = -1;

} // namespace

CountdownWatch::CountdownWatch(const CommandLineRequest& request,
                               const CommandLineServices& services, WakeTimer& timer,
                               std::function<void(int)> finish, QObject* parent)
    : QObject(parent)
    , m_request(request)
    , m_services(services)
    , m_timer(timer)
    , m_finish(std::move(finish))
    , m_printer(services.settingsLocation, services.clock, services.locale)
{
    connect(&m_timer, &WakeTimer::woke, this, &CountdownWatch::woke);
}

int CountdownWatch::start()
{
    // Ended at once when there is no event or the first write fails or finds no reader; m_ended
    // then makes later notices and wakes do nothing, and `finish` is never called.
    m_event = m_printer.load(m_request.settingsSection);
    const int status = printIfChanged();
    m_ended = status != GoOn;
    return status;
}

void CountdownWatch::settingsChanged()
{
    if (m_ended)
        return;
    const CountdownPrinter::StoredEvent read = m_printer.load(m_request.settingsSection);
    if (read.state == SettingsStore::StoredEvent::Set) {
        // A readable event replaces the one counted so far, drops any pending second look, and
        // clears m_told so that a later loss is told again.
        m_event = read;
        m_settleAt.reset();
        m_told = false;
    } else if (!m_settleAt) {
        // From the first reading that found none: notices that keep coming (a watcher that asks
        // each second) never put it off.
        m_settleAt = m_services.clock.localMilliseconds() + SettleMilliseconds;
    }
    // m_event holds only events read as set after start, so this prints the latest one and re-arms
    // the timer.
    goOnOrFinish(printIfChanged());
}

void CountdownWatch::woke()
{
    if (m_ended)
        return;
    const qint64 now = m_services.clock.localMilliseconds();
    // A clock set back looks at once.
    if (m_settleAt && (now >= *m_settleAt || now < *m_settleAt - SettleMilliseconds)) {
        if (const int status = lookAgain(); status != GoOn) {
            goOnOrFinish(status);
            return;
        }
    }
    // Reached also after a second look that goes on, so the line follows any event it just read
    // and the next wake is set.
    goOnOrFinish(printIfChanged());
}

int CountdownWatch::lookAgain()
{
    m_settleAt.reset();
    const CountdownPrinter::StoredEvent read = m_printer.load(m_request.settingsSection);
    if (read.state == SettingsStore::StoredEvent::Set) {
        m_event = read;
        m_told = false;
        return GoOn;
    }
    // A deleted event is told each time and ends the watch; an event merely unreadable is told
    // once until the settings hold one again.
    const bool deleted = eventDeleted();
    if (deleted || !m_told)
        m_services.messages.tell([&] { return m_printer.complaint(read, m_request.programName); });
    m_told = true;
    return deleted ? ExitStatus::Failure : GoOn;
}

bool CountdownWatch::eventDeleted() const
{
    const auto settings = m_services.settingsLocation(m_request.settingsSection);
#ifdef Q_OS_WIN
    // The native format on Windows is the registry, where no file exists to check, so an emptied
    // key counts as deleted.
    if (settings->format() == QSettings::NativeFormat)
        return settings->allKeys().isEmpty();
#endif
    // A folder gone as a whole may be on its way back from a backup.
    const QFileInfo file(settings->fileName());
    return !file.exists() && file.absoluteDir().exists();
}

void CountdownWatch::goOnOrFinish(int status)
{
    if (status == GoOn)
        return;
    m_ended = true;
    m_timer.stop();
    m_finish(status);
}

int CountdownWatch::printIfChanged()
{
    // Only start() reaches this with no event; after it m_event takes only events read as set.
    if (m_event.state != SettingsStore::StoredEvent::Set) {
        m_services.messages.tell(
            [&] { return m_printer.complaint(m_event, m_request.programName); });
        return ExitStatus::Failure;
    }
    // The line and the next moment it can change, from one reading of the clock.
    const qint64 now = m_services.clock.localMilliseconds();
    const QByteArray line =
        m_printer.line(LineKind(m_request), m_event.record, DateValue{floorDiv(now, 1000)});
    const qint64 next = NextCountdownChange(m_event.record, now);
    // The earlier of the two moments, so that a second look at the settings is not held back until
    // the countdown's next turn.
    m_timer.wakeAt(m_settleAt ? std::min(next, *m_settleAt) : next);
    if (line == m_lastLine)
        return GoOn;
    m_lastLine = line;
    const WriteResult result = m_services.out.write(line);
    if (result == WriteResult::Written)
        return GoOn;
    // A reader that has gone gives 0 and ends the watch quietly; a failed write gives 1 after a
    // message.
    return OutputStatus(result, m_request.programName, m_services);
}

} // namespace tarrowby
