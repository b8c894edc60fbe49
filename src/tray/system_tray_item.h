// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tray_item/tray_item.h"

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace tarrowby {

// The tray item through Qt's tray icon: the system tray of X11 desktops (an XEmbed tray such as
// IceWM's) and of Windows. A click or double-click activates it; its menu is a context menu.
class SystemTrayItem final : public QObject, public TrayItem
{
public:
    explicit SystemTrayItem(QObject* parent = nullptr);
    ~SystemTrayItem() override;

    // One where the desktop has a system tray, else null. Where a StatusNotifierWatcher runs
    // (`busHasWatcher`) that has not shown the program's own item, Qt's tray icon would go to
    // it just as unseen, and an X11 system tray takes the icon instead (XEmbedTrayItem).
    static std::unique_ptr<TrayItem> createIfAvailable(bool busHasWatcher);

    // Where Qt's tray icon is, the tray never goes.
    TrayState state() const override { return TrayState::Shown; }
    void watchState(std::function<void()>) override {}
    bool busHasWatcher() const override { return false; }
    void setActions(std::function<void()> activate, QList<TrayMenuEntry> menu) override;
    // Its trays, X11's and Windows', bring a window forward without one.
    QString activationToken() const override { return {}; }
    void setCountdown(const QString& countdown) override;
    void setIcon(const QIcon& icon) override;
    void showMessage(const QString& title, const QString& text) override;

    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* menu() const { return m_menu.get(); }

    // The tray menu's entries, in place of what it held; each runs its action when chosen.
    static void fillMenu(QMenu& menu, QList<TrayMenuEntry> entries);

private:
    QSystemTrayIcon* m_tray;
    // A menu has no parent object: a tray icon does not own its context menu.
    std::unique_ptr<QMenu> m_menu;
    std::function<void()> m_activate;
};

} // namespace tarrowby
