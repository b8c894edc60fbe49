// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown_watch.h"

#include "countdown/second_timer.h"
#include "run_once.h"

namespace tarrowby {

namespace {

constexpr int GoOn = -1;

} // namespace

CountdownWatch::CountdownWatch(const CommandLineRequest& request,
                               const CommandLineServices& services, std::function<void(int)> finish,
                               QObject* parent)
    : QObject(parent)
    , m_request(request)
    , m_services(services)
    , m_finish(std::move(finish))
    , m_printer(services.settingsLocation, services.clock, services.locale)
    , m_timer(new SecondTimer(
          services.clock, [this] { onSecond(); }, this))
{}

int CountdownWatch::start()
{
    const int status = printIfChanged();
    if (status == GoOn)
        m_timer->start();
    return status;
}

void CountdownWatch::onSecond()
{
    const int status = printIfChanged();
    if (status == GoOn)
        return;
    m_timer->stop();
    m_finish(status);
}

int CountdownWatch::printIfChanged()
{
    const auto line = RequestedLine(m_request, m_printer, m_services);
    if (!line)
        return ExitStatus::Failure;
    if (*line == m_lastLine)
        return GoOn;
    m_lastLine = *line;
    const WriteResult result = m_services.out.write(*line);
    if (result == WriteResult::Written)
        return GoOn;
    return OutputStatus(result, m_request.programName, m_services);
}

} // namespace tarrowby
