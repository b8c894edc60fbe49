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
    // The callback captures `this`, which is why the destructor clears it again.
    if (m_desktopItem)
        m_desktopItem->watchState([this] { followDesktop(); });
    // Run once now: a desktop item that is already shown or waiting is filled, and a missing or
    // hidden one makes the fallback at once.
    followDesktop();
}

TrayPresence::~TrayPresence()
{
    if (m_desktopItem)
        m_desktopItem->watchState({});
}

void TrayPresence::setCountdown(const QString& countdown)
{
    if (countdown == m_countdown)
        return;
    m_countdown = countdown;
    for (TrayItem* item : inUse())
        item->setCountdown(countdown);
}

void TrayPresence::setIcon(const QIcon& icon)
{
    m_plainIcon = icon;
    m_hasIcon = true;
    const QList<TrayItem*> items = inUse();
    if (!items.isEmpty()) {
        // Badged once for all the items, and only when some item is in use to take it.
        const QIcon icon = shownIcon();
        for (TrayItem* item : items)
            item->setIcon(icon);
    }
}

void TrayPresence::showMessage(const QString& title, const QString& text)
{
    // From the one item the user sees: the fallback, unless the desktop shows its own.
    if (m_desktopItem && m_desktopItem->state() == TrayState::Shown)
        m_desktopItem->showMessage(title, text);
    else if (m_fallback)
        m_fallback->showMessage(title, text);
}

void TrayPresence::setCountBadge(const CountBadge& badge)
{
    if (badge == m_badge)
        return;
    m_badge = badge;
    // The badged icon is rebuilt from the kept plain one; before the first icon there is nothing
    // to paint the badge on.
    if (m_hasIcon)
        setIcon(m_plainIcon);
}

QList<TrayItem*> TrayPresence::inUse() const
{
    QList<TrayItem*> items;
    if (m_desktopInUse)
        items.append(m_desktopItem);
    if (m_fallback)
        items.append(m_fallback.get());
    return items;
}

void TrayPresence::followDesktop()
{
    const TrayState state = m_desktopItem ? m_desktopItem->state() : TrayState::Hidden;
    // Waiting and Shown fill the desktop item once, the first time either is seen; Hidden never
    // fills it.
    if (state != TrayState::Hidden && !m_desktopInUse) {
        m_desktopInUse = true;
        fill(*m_desktopItem);
    }
    if (state == TrayState::Shown) {
        // Shown: the fallback is dropped, leaving the desktop's item as the only one in use.
        m_fallback.reset();
        return;
    }
    // Waiting: the desktop item stays in use, and any fallback already made is kept.
    if (state == TrayState::Waiting)
        return;
    // Hidden: the desktop item is told nothing more. A fallback is made only if none exists; if
    // the factory gives null, it is tried again on the next Hidden call.
    m_desktopInUse = false;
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
        // `clicked` is the item this menu was filled for, so the token comes from the tray that
        // was clicked.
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
    // An item filled late gets what is already known, the countdown and the icon, each only once
    // it exists.
    if (!m_countdown.isEmpty())
        item.setCountdown(m_countdown);
    if (m_hasIcon)
        item.setIcon(shownIcon());
}

QIcon TrayPresence::shownIcon() const
{
    // A hidden badge gives the plain icon; otherwise each call makes a new engine, which draws its
    // sizes afresh.
    return BadgedTrayIcon(m_plainIcon, m_badge);
}

} // namespace tarrowby
