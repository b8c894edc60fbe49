// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "tray_presence.h"

#include "tray_badge.h"
#include "tray_item/tray_item.h"

#include <QCoreApplication>

namespace tarrowby {

TrayPresence::TrayPresence(QObject* parent, TrayItem* desktopItem, TrayFactory createFallback,
                           RestoreWindow restoreWindow, std::function<void()> quit)
    : QObject(parent)
    , m_desktopItem(desktopItem)
    , m_createFallback(std::move(createFallback))
    , m_restoreWindow(std::move(restoreWindow))
    , m_quit(std::move(quit))
{
    if (m_desktopItem)
        m_desktopItem->watchShown([this] { followDesktop(); });
    followDesktop();
}

TrayPresence::~TrayPresence()
{
    if (m_desktopItem)
        m_desktopItem->watchShown({});
}

void TrayPresence::setCountdown(const QString& countdown)
{
    if (countdown == m_countdown)
        return;
    m_countdown = countdown;
    if (TrayItem* item = current())
        item->setCountdown(countdown);
}

void TrayPresence::setIcon(const QIcon& icon)
{
    m_plainIcon = icon;
    m_hasIcon = true;
    if (TrayItem* item = current())
        item->setIcon(shownIcon());
}

void TrayPresence::showMessage(const QString& title, const QString& text)
{
    if (TrayItem* item = current())
        item->showMessage(title, text);
}

void TrayPresence::setCountBadge(const CountBadge& badge)
{
    if (badge == m_badge)
        return;
    m_badge = badge;
    if (TrayItem* item = current(); item && m_hasIcon)
        item->setIcon(shownIcon());
}

TrayItem* TrayPresence::current() const
{
    if (m_desktopItem && m_desktopItem->isShown())
        return m_desktopItem;
    return m_fallback.get();
}

void TrayPresence::followDesktop()
{
    if (m_desktopItem && m_desktopItem->isShown()) {
        m_fallback.reset();
        fill(*m_desktopItem);
        return;
    }
    if (m_fallback || !m_createFallback)
        return;
    m_fallback = m_createFallback();
    if (m_fallback)
        fill(*m_fallback);
}

void TrayPresence::fill(TrayItem& item)
{
    // The item keeps the action, and the action asks the item.
    const auto restore = [this, clicked = &item] {
        if (m_restoreWindow)
            m_restoreWindow(clicked->activationToken());
    };
    // TrayPresence is no Q_OBJECT: its words name their context themselves.
    item.setActions(
        restore,
        {
            {QCoreApplication::translate("tarrowby::TrayPresence", "Show the Window"), restore},
            {QCoreApplication::translate("tarrowby::TrayPresence", "Quit"), m_quit},
        });
    if (!m_countdown.isEmpty())
        item.setCountdown(m_countdown);
    if (m_hasIcon)
        item.setIcon(shownIcon());
}

QIcon TrayPresence::shownIcon() const
{
    return BadgedTrayIcon(m_plainIcon, m_badge);
}

} // namespace tarrowby
