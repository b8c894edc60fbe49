// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tarrowby {

// Turns SIGINT and SIGTERM into a call on the event loop. The handler only writes one byte to a
// pipe, which is all a signal handler may safely do; the loop reads it and calls `onSignal`.
// One instance at a time; the handlers go back to the defaults when it goes.
class TerminationSignals : public QObject
{
public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the pipe or the handlers could not be set up; the signals then end the program
    // the default way.
    bool isActive() const { return m_notifier != nullptr; }

private:
    void readSignal();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tarrowby
