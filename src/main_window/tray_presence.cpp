// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "tray_presence.h"

#include "tray_badge.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace tarrowby {

TrayPresence::TrayPresence(QWidget* window, QSystemTrayIcon* tray)
    : QObject(window)
    , m_window(window)
    , m_tray(tray)
{
    if (!m_tray)
        return;
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    restoreWindow();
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
    if (m_tray && m_tray->toolTip() != countdown)
        m_tray->setToolTip(countdown);
}

void TrayPresence::setIcon(const QIcon& icon)
{
    if (!m_tray)
        return;
    m_plainIcon = icon;
    showIcon();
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

void TrayPresence::restoreWindow()
{
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace tarrowby
