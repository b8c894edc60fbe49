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

class WakeTimer;

// --watch: prints the line at once, and again whenever it has changed. It sleeps in between:
// until the next turn of the smallest unit the line shows (a day, an hour, a minute or a second,
// the only moments it can change; the timer wakes it sooner when the wall clock jumps), or until
// the settings change (settingsChanged(), told by a SettingsWatcher), when it reads them again,
// so that an event changed in the window shows at once. It ends through `finish` with the exit
// status: 0 when the reader goes away, 1 when there is no event to count down to any more (none
// is set, or no language reads its date) or the output fails.
class CountdownWatch : public QObject
{
public:
    CountdownWatch(const CommandLineRequest& request, const CommandLineServices& services,
                   WakeTimer& timer, std::function<void(int status)> finish,
                   QObject* parent = nullptr);

    // Reads the settings, prints the first line and sets the timer. Returns -1 while the watch
    // goes on, or the exit status when it has ended already; then `finish` is not called.
    int start();

    // The settings may have changed: they are read again, and the line printed if it changed.
    void settingsChanged();

private:
    void woke();
    // -1 to go on, or the exit status.
    int printIfChanged();
    void goOnOrFinish(int status);

    CommandLineRequest m_request;
    const CommandLineServices& m_services;
    WakeTimer& m_timer;
    std::function<void(int)> m_finish;
    CountdownPrinter m_printer;
    CountdownPrinter::StoredEvent m_event;
    QByteArray m_lastLine;
    bool m_ended = false;
};

} // namespace tarrowby
