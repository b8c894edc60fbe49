// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// A StatusNotifierWatcher with no host on the session bus, as KDE's daemon is in a session whose
// tray is another kind (an XEmbed tray), for the end-to-end runs. It runs until it is ended.

#include "fake_watcher.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    tarrowby::FakeWatcher watcher(QDBusConnection::sessionBus(), false);
    if (!watcher.start()) {
        std::fputs("cannot take org.kde.StatusNotifierWatcher on the session bus\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}
