// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

#include <functional>

class QIcon;

namespace tarrowby {

// One entry of a tray item's menu: its words, and what picking it does.
struct TrayMenuEntry
{
    QString text;
    std::function<void()> action;
};

// Whether a tray on the desktop shows an item: Waiting while the item has yet to hear (a tray
// that has come, the item's registration under way), in which it wants what a shown item has.
enum class TrayState { Hidden, Waiting, Shown };

// The program's item in the desktop's tray, as the window drives it: Qt's tray icon, or the
// program's own item on the session bus where the desktop's tray reads one from there. Tests
// pass a fake.
class TrayItem
{
public:
    virtual ~TrayItem() = default;

    // Whether a tray on the desktop shows the item now. Where that tray can come and go (a
    // shell that restarts, a tray turned on later), `changed` runs each time this turns.
    virtual TrayState state() const = 0;
    virtual void watchState(std::function<void()> changed) = 0;
    // Whether a StatusNotifierWatcher runs on the session bus, whether or not a tray shows the
    // item: Qt 6.5 and later send their own tray icon there whenever one does.
    virtual bool busHasWatcher() const = 0;

    // What a click on the item does, and the entries of its menu.
    virtual void setActions(std::function<void()> activate, QList<TrayMenuEntry> menu) = 0;
    // The token the tray gave with the click being answered, with which the desktop lets that
    // click bring a window forward (Wayland's xdg-activation): empty where the tray gives none.
    // Good for that click alone.
    virtual QString activationToken() const = 0;
    // The countdown: the item's tool tip, its text beside the icon where the tray shows one, and
    // its name for a screen reader where the tray gives one.
    virtual void setCountdown(const QString& countdown) = 0;
    // The item shows from its first icon on.
    virtual void setIcon(const QIcon& icon) = 0;
    // A message from the item, where its tray shows messages.
    virtual void showMessage(const QString& title, const QString& text) = 0;
};

} // namespace tarrowby
