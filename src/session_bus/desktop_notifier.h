// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/notifier.h"

namespace tarrowby {

// Notifications through org.freedesktop.Notifications on the session bus, filed under the
// program's name, icon and desktop entry.
//
// The bus is opened at the first notification, not before: most runs never show one, and a
// connection costs start-up time and memory. The call is sent without waiting for its answer,
// so that a slow or hung service can never hold up a tick.
class DesktopNotifier final : public Notifier
{
public:
    // `desktopEntry`: the desktop file's name without ".desktop", also the icon's name.
    DesktopNotifier(QString applicationName, QString desktopEntry);

    void notify(const QString& summary, const QString& body,
                std::function<void()> undelivered) override;

private:
    QString m_applicationName;
    QString m_desktopEntry;
};

} // namespace tarrowby
