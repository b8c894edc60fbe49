// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QIcon;
class QSystemTrayIcon;
class QWidget;

namespace tarrowby {

// Keeps the countdown in view where the desktop has a system tray: an icon whose tool tip is the
// countdown, and a click on it brings the window back. Where there is no tray it does nothing.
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

private:
    void restoreWindow();

    QWidget* m_window;
    QSystemTrayIcon* m_tray;
};

} // namespace tarrowby
