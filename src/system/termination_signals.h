// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tarrowby {

// Turns the requests to stop that a terminal or console sends into a call on the event loop:
// SIGINT and SIGTERM on POSIX systems, whose handler only writes one byte to a pipe, which is all
// a signal handler may safely do, for the loop to read; on Windows the console's control events
// (Ctrl+C, Ctrl+Break, the console closing, the user logging off), which arrive on a thread of
// their own. Either way `onSignal` runs on the loop. One instance at a time; the handlers go back
// to the defaults when it goes.
class TerminationSignals : public QObject
{
public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void readSignal();

    std::function<void()> m_onSignal;
    bool m_active = false;
    // POSIX: wakes the loop when the handler has written to the pipe.
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tarrowby
