// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "tray_presence.h"

#include "tray_badge.h"

#include <QSystemTrayIcon>

namespace tarrowby {

// A null tray leaves the object inert: every public method checks m_tray before touching it, and
// showIcon is only reached behind those checks.
TrayPresence::TrayPresence(QObject* parent, QSystemTrayIcon* tray,
                           std::function<void()> restoreWindow)
    : QObject(parent)
    , m_tray(tray)
    , m_restoreWindow(std::move(restoreWindow))
{
    if (!m_tray)
        return;
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a single or double click restores the window; a context-menu or middle
                // click does nothing here.
                const bool click =
                    reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick;
                if (click && m_restoreWindow)
                    m_restoreWindow();
            });
}

QSystemTrayIcon* TrayPresence::createIfAvailable(QObject* parent)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return nullptr;
    return new QSystemTrayIcon(parent);
}

void TrayPresence::setCountdown(const QString& countdown)
{
    // Compared first, so a repeated call with the same text does not set the tool tip again.
    if (m_tray && m_tray->toolTip() != countdown)
        m_tray->setToolTip(countdown);
}

void TrayPresence::setIcon(const QIcon& icon)
{
    if (!m_tray)
        return;
    // The unbadged icon is kept so that a later badge change draws over it, not over an icon that
    // already carries a badge.
    m_plainIcon = icon;
    showIcon();
    // The icon appears only once it has a picture, and showMessage stays silent until then because
    // it checks isVisible().
    m_tray->show();
}

void TrayPresence::showMessage(const QString& title, const QString& text)
{
    if (m_tray && m_tray->isVisible())
        m_tray->showMessage(title, text, m_tray->icon());
}

void TrayPresence::setCountBadge(const CountBadge& badge)
{
    if (!m_tray || badge == m_badge)
        return;
    m_badge = badge;
    showIcon();
}

void TrayPresence::showIcon()
{
    m_tray->setIcon(BadgedTrayIcon(m_plainIcon, m_badge));
}

} // namespace tarrowby
