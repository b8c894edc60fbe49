// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tray_item/tray_item.h"

#include <QAbstractNativeEventFilter>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace tarrowby {

// The tray item as an icon docked in an X11 system tray (the XEmbed system tray protocol), for
// where Qt's own tray icon would go to the session bus: Qt 6.5 and later send it there whenever
// a StatusNotifierWatcher runs, whether or not a tray reads the watcher's items. A click
// activates it; the right button opens its menu.
class XEmbedTrayItem final : public QWidget, public TrayItem, private QAbstractNativeEventFilter
{
public:
    XEmbedTrayItem();
    ~XEmbedTrayItem() override;

    // One docked in the X11 system tray of the program's screen, where there is one, else null.
    static std::unique_ptr<TrayItem> createIfAvailable();

    // Docked, the icon stays for as long as the tray does.
    TrayState state() const override { return TrayState::Shown; }
    void watchState(std::function<void()>) override {}
    bool busHasWatcher() const override { return false; }
    void setActions(std::function<void()> activate, QList<TrayMenuEntry> menu) override;
    QString activationToken() const override { return {}; }
    void setCountdown(const QString& countdown) override;
    void setIcon(const QIcon& icon) override;
    // Few X11 trays show the protocol's balloon messages.
    void showMessage(const QString&, const QString&) override {}

    QMenu* menu() const { return m_menu.get(); }

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool dock();

    QIcon m_icon;
    // Shows the icon where the tray never says that it took it in.
    QTimer m_showAnyway;
    uint32_t m_xembedAtom = 0;
    std::unique_ptr<QMenu> m_menu;
    std::function<void()> m_activate;
};

} // namespace tarrowby
