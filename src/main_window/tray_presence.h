// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/count_badge.h"

#include <QIcon>
#include <QObject>

class QSystemTrayIcon;
class QWidget;

namespace tarrowby {

// Keeps the countdown in view where the desktop has a system tray: an icon whose tool tip is the
// countdown and which carries the days as a badge, and a click on it brings the window back.
// Where there is no tray it does nothing.
class TrayPresence : public QObject
{
public:
    // `tray` may be null: no tray on this desktop.
    TrayPresence(QWidget* window, QSystemTrayIcon* tray);

    // A tray icon when the desktop has a tray, else null.
    static QSystemTrayIcon* createIfAvailable(QObject* parent);

    void setCountdown(const QString& countdown);
    void setIcon(const QIcon& icon);
    // A message from the tray icon, where there is one.
    void showMessage(const QString& title, const QString& text);
    // Drawn over the icon; painted again only when it changes.
    void setCountBadge(const CountBadge& badge);

private:
    void restoreWindow();
    void showIcon();

    QWidget* m_window;
    QSystemTrayIcon* m_tray;
    QIcon m_plainIcon;
    CountBadge m_badge;
};

} // namespace tarrowby
