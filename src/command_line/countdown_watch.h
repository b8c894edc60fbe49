// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line_request.h"
#include "command_line_services.h"
#include "countdown_printer.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace tarrowby {

class SecondTimer;

// --watch: prints the line at once, then looks again just after each turn of the clock's second,
// as the window ticks, and prints it whenever it has changed. The settings are read each time, so
// that an event changed in the window shows at the next second. It ends through `finish` with
// the exit status: 0 when the reader goes away, 1 when the event is gone or the output fails.
class CountdownWatch : public QObject
{
public:
    CountdownWatch(const CommandLineRequest& request, const CommandLineServices& services,
                   std::function<void(int status)> finish, QObject* parent = nullptr);

    // Prints the first line and starts the timer. Returns -1 while the watch goes on, or the
    // exit status when it has ended already; then `finish` is not called.
    int start();

    // One look at the line: the timer's call each second.
    void onSecond();

private:
    // -1 to go on, or the exit status.
    int printIfChanged();

    CommandLineRequest m_request;
    const CommandLineServices& m_services;
    std::function<void(int)> m_finish;
    CountdownPrinter m_printer;
    SecondTimer* m_timer;
    QByteArray m_lastLine;
};

} // namespace tarrowby
