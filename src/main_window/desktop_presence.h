// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/count_badge.h"

#include <QObject>

#include <functional>
#include <optional>

class QIcon;
class QWidget;

namespace tarrowby {

class LauncherBadge;
class Notifier;
class TaskbarButton;
class TrayItem;
class TrayPresence;

// Where the countdown shows on the desktop beyond the window itself: the tray item with the
// countdown as its tool tip (and label) and the days as its badge, and a menu, the days on the dock
// icon and on the Windows task bar button, the announcement when the event comes (a notification,
// or the tray icon's message where the desktop shows none), and the call for attention from the
// dock and the task bar until the user has the window back in front.
class DesktopPresence : public QObject
{
public:
    // Watches `window`, whose parts these are. `notifier`, `launcherBadge` and `trayItem` may be
    // null: no notification service (the tray icon's message stands in), no dock to tell, no
    // tray item of the desktop's own (Qt's tray icon alone). A click on the tray item calls
    // `restoreWindow` with the tray's token for the click (TrayItem::activationToken()), as does
    // its menu's first entry; the second calls `quit`.
    DesktopPresence(QWidget* window, Notifier* notifier, LauncherBadge* launcherBadge,
                    TrayItem* trayItem,
                    std::function<void(const QString& activationToken)> restoreWindow,
                    std::function<void()> quit);

    void setCountdown(const QString& countdown);
    void setIcon(const QIcon& icon);
    // The days on the badges; they are painted and the dock told only when they change.
    void showCountBadge(const CountBadge& badge);
    // Announces the event, without waiting for the desktop.
    void announce(const QString& summary, const QString& body);
    // Asks for the user's attention, unless the window is in front already, until it is.
    void askForAttention();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    Notifier* m_notifier;
    LauncherBadge* m_launcherBadge;
    TrayPresence* m_tray;
    // Every event's own, unlike the dock's number: each has a window and a button of its own.
    TaskbarButton* m_taskbarButton;
    // What the badges show; empty until the first tick.
    std::optional<CountBadge> m_countBadge;
};

} // namespace tarrowby
