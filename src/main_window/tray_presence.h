// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/count_badge.h"

#include <QIcon>
#include <QObject>

#include <functional>

class QSystemTrayIcon;

namespace tarrowby {

// Keeps the countdown in view where the desktop has a system tray: an icon whose tool tip is the
// countdown and which carries the days as a badge, and a click on it brings the window back
// (through `restoreWindow`, the window's own way back, which a second start takes too). Where
// there is no tray it does nothing.
class TrayPresence : public QObject
{
public:
    // `tray` may be null: no tray on this desktop.
    TrayPresence(QObject* parent, QSystemTrayIcon* tray, std::function<void()> restoreWindow);

    // A tray icon when the desktop has a tray, else null.
    static QSystemTrayIcon* createIfAvailable(QObject* parent);

    void setCountdown(const QString& countdown);
    void setIcon(const QIcon& icon);
    // A message from the tray icon, where there is one.
    void showMessage(const QString& title, const QString& text);
    // Drawn over the icon; painted again only when it changes.
    void setCountBadge(const CountBadge& badge);

private:
    void showIcon();

    QSystemTrayIcon* m_tray;
    std::function<void()> m_restoreWindow;
    QIcon m_plainIcon;
    CountBadge m_badge;
};

} // namespace tarrowby
