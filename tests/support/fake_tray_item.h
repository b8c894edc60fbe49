// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tray_item/tray_item.h"

#include <QIcon>
#include <QStringList>

namespace tarrowby {

// A tray item that keeps what it is given, and whose tray a test turns on and off.
class FakeTrayItem : public TrayItem
{
public:
    explicit FakeTrayItem(TrayState first = TrayState::Shown)
        : shown(first)
    {}

    TrayState state() const override { return shown; }
    void watchState(std::function<void()> changed) override { shownChanged = std::move(changed); }
    bool busHasWatcher() const override { return watched; }
    void setActions(std::function<void()> activateItem, QList<TrayMenuEntry> entries) override
    {
        activate = std::move(activateItem);
        menu = std::move(entries);
    }
    QString activationToken() const override { return token; }
    void setCountdown(const QString& text) override { countdowns.append(text); }
    void setIcon(const QIcon& icon) override { icons.append(icon); }
    void showMessage(const QString& title, const QString& text) override
    {
        messages.append(title + QLatin1Char('\n') + text);
    }

    // Turns the desktop's tray on or off, as a shell that starts or ends would.
    void setState(TrayState value)
    {
        shown = value;
        if (shownChanged)
            shownChanged();
    }

    QStringList menuTexts() const
    {
        QStringList texts;
        for (const TrayMenuEntry& entry : menu)
            texts.append(entry.text);
        return texts;
    }

    TrayState shown;
    bool watched = false;
    std::function<void()> shownChanged;
    std::function<void()> activate;
    QList<TrayMenuEntry> menu;
    QString token;
    QStringList countdowns;
    QList<QIcon> icons;
    QStringList messages;
};

} // namespace tarrowby
