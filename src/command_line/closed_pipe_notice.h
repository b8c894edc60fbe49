// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tarrowby {

// Tells at once when the reader of a pipe the program writes to has closed it. A failed write
// tells it too, but a watch whose line changes once a day would write only at midnight, and a
// status bar that has restarted would leave it running until then. The event loop sees the
// writing end of a pipe become "readable" when its reader goes: the kernel flags it with an
// error. Other outputs (a terminal, a file) are left alone: there a readable descriptor means
// input, not a gone reader.
class ClosedPipeNotice : public QObject
{
public:
    ClosedPipeNotice(int descriptor, std::function<void()> onClosed, QObject* parent = nullptr);

    // True when `descriptor` is a pipe and is being watched.
    bool isWatching() const { return m_notifier != nullptr; }

private:
    void check();

    int m_descriptor;
    std::function<void()> m_onClosed;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tarrowby
