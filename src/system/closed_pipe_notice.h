// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace tarrowby {

// Tells soon when the reader of a pipe the program writes to has closed it. A failed write tells
// it too, but a watch whose line changes once a day would write only at midnight, and a status
// bar that has restarted would leave it running until then. Other outputs (a terminal, a file)
// are left alone.
//
// On POSIX systems the event loop sees the writing end of a pipe become "readable" when its
// reader goes: the kernel flags it with an error, and the notice comes at once. Windows flags
// nothing until something is written, so there the pipe is asked once a second with a write of
// no bytes, which reaches no reader.
class ClosedPipeNotice : public QObject
{
public:
    ClosedPipeNotice(int descriptor, std::function<void()> onClosed, QObject* parent = nullptr);

    // True when `descriptor` is a pipe and is being watched.
    bool isWatching() const { return m_watching; }

private:
    void check();

    int m_descriptor;
    std::function<void()> m_onClosed;
    bool m_watching = false;
#ifdef Q_OS_WIN
    // The once-a-second question.
    QTimer* m_probe = nullptr;
#else
    // Wakes the loop when the pipe shows an error.
    QSocketNotifier* m_notifier = nullptr;
#endif
};

} // namespace tarrowby
