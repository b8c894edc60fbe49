// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "system_tray_item.h"

#ifdef TARROWBY_XEMBED_TRAY
#include "xembed_tray_item.h"
#endif

#include <QMenu>
#include <QSystemTrayIcon>

namespace tarrowby {

SystemTrayItem::SystemTrayItem(QObject* parent)
    : QObject(parent)
    , m_tray(new QSystemTrayIcon(this))
    , m_menu(std::make_unique<QMenu>())
{
    // The menu stays owned by `m_menu` and the icon only points at it, which is why the destructor
    // deletes the icon first.
    m_tray->setContextMenu(m_menu.get());
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A single click and a double click both activate; every other reason, the context
                // menu's included, is left to Qt.
                const bool click =
                    reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick;
                if (click && m_activate)
                    m_activate();
            });
}

SystemTrayItem::~SystemTrayItem()
{
    // The icon goes before the menu it points at.
    delete m_tray;
}

std::unique_ptr<TrayItem> SystemTrayItem::createIfAvailable(bool busHasWatcher)
{
#ifdef TARROWBY_XEMBED_TRAY
    // The XEmbed item is tried first only where a watcher runs; with no X11 tray found it falls
    // through to Qt's tray icon.
    if (busHasWatcher) {
        if (auto item = XEmbedTrayItem::createIfAvailable())
            return item;
    }
#else
    Q_UNUSED(busHasWatcher)
#endif
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return nullptr;
    return std::make_unique<SystemTrayItem>();
}

void SystemTrayItem::setActions(std::function<void()> activate, QList<TrayMenuEntry> menu)
{
    m_activate = std::move(activate);
    fillMenu(*m_menu, std::move(menu));
}

void SystemTrayItem::fillMenu(QMenu& menu, QList<TrayMenuEntry> entries)
{
    // Cleared first, so a second `setActions` replaces the entries instead of adding to them; each
    // action is tied to the menu as its context.
    menu.clear();
    for (TrayMenuEntry& entry : entries)
        menu.addAction(entry.text, &menu, std::move(entry.action));
}

void SystemTrayItem::setCountdown(const QString& countdown)
{
    if (m_tray->toolTip() != countdown)
        m_tray->setToolTip(countdown);
}

void SystemTrayItem::setIcon(const QIcon& icon)
{
    m_tray->setIcon(icon);
    m_tray->show();
}

void SystemTrayItem::showMessage(const QString& title, const QString& text)
{
    // Only after `setIcon` has shown the icon; before that, a message has nothing to come from.
    if (m_tray->isVisible())
        m_tray->showMessage(title, text, m_tray->icon());
}

} // namespace tarrowby
