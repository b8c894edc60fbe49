// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_watch.h"

#include "countdown/countdown_text.h"
#include "run_once.h"
#include "wake_timer.h"

namespace tarrowby {

namespace {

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
    m_event = m_printer.load(m_request.settingsSection);
    const int status = printIfChanged();
    m_ended = status != GoOn;
    return status;
}

void CountdownWatch::settingsChanged()
{
    if (m_ended)
        return;
    m_event = m_printer.load(m_request.settingsSection);
    goOnOrFinish(printIfChanged());
}

void CountdownWatch::woke()
{
    if (!m_ended)
        goOnOrFinish(printIfChanged());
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
    if (m_event.state != SettingsStore::StoredEvent::Set) {
        m_services.messages.tell(
            [&] { return m_printer.complaint(m_event, m_request.programName); });
        return ExitStatus::Failure;
    }
    // The line and the next moment it can change, from one reading of the clock.
    const qint64 now = m_services.clock.localMilliseconds();
    const QByteArray line =
        m_printer.line(LineKind(m_request), m_event.record, DateValue{floorDiv(now, 1000)});
    m_timer.wakeAt(NextCountdownChange(m_event.record, now));
    if (line == m_lastLine)
        return GoOn;
    m_lastLine = line;
    const WriteResult result = m_services.out.write(line);
    if (result == WriteResult::Written)
        return GoOn;
    return OutputStatus(result, m_request.programName, m_services);
}

} // namespace tarrowby
