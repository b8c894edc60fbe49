// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/count_badge.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;
#ifdef Q_OS_WIN
struct ITaskbarList3;
#endif

namespace tarrowby {

// The window's own button on the Windows task bar. Windows 11 groups the buttons and hides their
// labels, and with them the title that is the countdown, so the button carries the days as an
// overlay badge (with the days in words for screen readers) and keeps flashing from the event's
// arrival until the window is restored. Every event has a window, and so a button, of its own.
// Explorer forgets both when it restarts and says so with the TaskbarButtonCreated message, on
// which they are given again; the first badge goes out as the window is first shown, without
// waiting for that message, which some shells (Wine's) never send.
//
// Elsewhere, and on Qt platforms other than Windows' own (the tests' offscreen one), it does
// nothing: Linux docks take the days from the session bus instead.
class TaskbarButton : public QObject, public QAbstractNativeEventFilter
{
public:
    // Watches `window`, which owns it, for its first show and its button's messages.
    explicit TaskbarButton(QWidget* window);
    ~TaskbarButton() override;

    // The same rules as the dock's count: no overlay while the badge is hidden, and a call to
    // the task bar only when the badge changes (the caller asks each second).
    void setCountBadge(const CountBadge& badge);
    // Flashes the button until the window comes to the front or this is cleared.
    void setUrgent(bool urgent);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
#ifdef Q_OS_WIN
    void showOnButton();
    void renewButton();
    void showBadge();
    void flash();
    ITaskbarList3* taskbar();
    void releaseTaskbar();

    QWidget* const m_window;
    CountBadge m_badge;
    bool m_urgent = false;
    // Zero where the window has no task bar button to speak to.
    unsigned m_buttonCreatedMessage = 0;
    ITaskbarList3* m_taskbar = nullptr;
    bool m_comStarted = false;
    bool m_firstShown = false;
    bool m_renewalPending = false;
    bool m_overlayShown = false;
#endif
};

} // namespace tarrowby
