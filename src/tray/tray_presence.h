// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/count_badge.h"

#include <QIcon>
#include <QObject>

#include <functional>
#include <memory>

namespace tarrowby {

class TrayItem;

// Keeps the countdown in view where the desktop has a tray: an item whose tool tip (and label,
// where the tray shows one) is the countdown, whose icon carries the days as a badge, whose
// click brings the window back (through `restoreWindow`, the window's own way back, which a
// second start takes too), and whose menu shows the window or quits (`quit`, the window's Exit).
//
// The desktop's own item (the session bus's, where there is one) is used while the desktop
// shows it; otherwise a fallback is made (Qt's tray icon, where there is a system tray), and
// dropped again when the desktop's item is shown, so that there is never more than one for
// long. While the desktop's item waits to hear whether it is shown, it is told everything (it
// needs its icon to be shown at all), no fallback is made for it and one already there stays.
// Only an item in use is told anything: where no tray shows one, no badge is painted, and the
// fonts it needs stay unloaded.
class TrayPresence : public QObject
{
public:
    using TrayFactory = std::function<std::unique_ptr<TrayItem>()>;
    // Brings the window back, with the token the tray gave for the click (see
    // TrayItem::activationToken()).
    using RestoreWindow = std::function<void(const QString& activationToken)>;

    // `desktopItem` may be null, and `createFallback` may give null: no such tray here.
    TrayPresence(QObject* parent, TrayItem* desktopItem, TrayFactory createFallback,
                 RestoreWindow restoreWindow, std::function<void()> quit);
    ~TrayPresence() override;

    void setCountdown(const QString& countdown);
    void setIcon(const QIcon& icon);
    // A message from the tray item, where there is one.
    void showMessage(const QString& title, const QString& text);
    // Drawn over the icon; painted again only when it changes.
    void setCountBadge(const CountBadge& badge);

private:
    // The items in use: the desktop's while it is shown or waits to be, and the fallback.
    QList<TrayItem*> inUse() const;
    void followDesktop();
    void fill(TrayItem& item);
    // The plain icon with the badge.
    QIcon shownIcon() const;

    TrayItem* m_desktopItem;
    TrayFactory m_createFallback;
    std::unique_ptr<TrayItem> m_fallback;
    // Whether the desktop's item has what it shows and is told of every change.
    bool m_desktopInUse = false;
    RestoreWindow m_restoreWindow;
    std::function<void()> m_quit;
    QString m_countdown;
    QIcon m_plainIcon;
    // Nothing to show until the window gives its icon.
    bool m_hasIcon = false;
    CountBadge m_badge;
};

} // namespace tarrowby
