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
#include <optional>

namespace tarrowby {

class WakeTimer;

// --watch: prints the line at once, and again whenever it has changed. It sleeps in between:
// until the next turn of the smallest unit the line shows (a day, an hour, a minute or a second,
// the only moments it can change; the timer wakes it sooner when the wall clock jumps), or until
// the settings change (settingsChanged(), told by a SettingsWatcher), when it reads them again,
// so that an event changed in the window shows at once.
//
// Once it runs, settings that hold no event it can count (a save under way or gone wrong, a date
// no language reads, the folder moved away for a restore) leave it counting on to the last event
// it read; it reads them again at their next change, and once they have been so for a while. If
// they hold none then either, it says so once on stderr and goes on, unless the event was
// deleted (its file gone from a folder that is there, or its registry key empty): then it ends,
// as it does when there is no event at the start.
//
// It ends through `finish` with the exit status: 0 when the reader goes away, 1 when the event
// was deleted or the output fails.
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

    // How long settings that hold no event may stay so before the watch says so.
    static constexpr qint64 SettleMilliseconds = 2000;

private:
    void woke();
    // Reads settings that held no event again, once they have been so for a while: -1 to go on,
    // or the exit status.
    int lookAgain();
    // Whether settings that hold no event hold none because it was deleted.
    bool eventDeleted() const;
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
    // While the settings hold no event: when to look at them again, on the clock.
    std::optional<qint64> m_settleAt;
    // Whether the watch has said that they hold none, since they last did.
    bool m_told = false;
    bool m_ended = false;
};

} // namespace tarrowby
