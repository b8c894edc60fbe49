// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tarrowby {

// Tells when the wall clock may have jumped: set by hand or by the network's time, or the
// machine resumed from suspend, during which timers on the steady clock stood still. A timer
// that sleeps until a moment of the wall clock needs to be set again then.
//
// Linux: a timer on the wall clock that the kernel cancels whenever the clock is set, resume
// included (timerfd with TFD_TIMER_CANCEL_ON_SET). Windows: the broadcasts of a changed system
// time (WM_TIMECHANGE) and of a resume (WM_POWERBROADCAST), to a hidden window of its own, which
// the event loop serves. Elsewhere it never calls.
class ClockJumpNotice : public QObject
{
public:
    explicit ClockJumpNotice(std::function<void()> onJump, QObject* parent = nullptr);
    ~ClockJumpNotice() override;
    Q_DISABLE_COPY_MOVE(ClockJumpNotice)

    // Whether the system tells this copy of jumps at all.
    bool isWatching() const;

    // The system's call: the clock may have jumped.
    void jumped();

private:
#if defined(Q_OS_LINUX)
    bool arm();
    void check();

    int m_descriptor = -1;
    QSocketNotifier* m_notifier = nullptr;
#elif defined(Q_OS_WIN)
    // The hidden window's handle, null when it could not be made.
    void* m_window = nullptr;
#endif
    std::function<void()> m_onJump;
};

} // namespace tarrowby
