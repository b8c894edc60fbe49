// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "bring_forward.h"

#include <QGuiApplication>
#include <QWidget>

namespace tarrowby {

namespace {

// Where Qt's Wayland plug-in takes a token from as it asks for a window to be activated.
constexpr char TokenVariable[] = "XDG_ACTIVATION_TOKEN";

void showInFront(QWidget& window)
{
    window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace

void BringForward(QWidget& window, const QString& activationToken)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        showInFront(window);
        return;
    }
    if (!activationToken.isEmpty()) {
        qputenv(TokenVariable, activationToken.toUtf8());
        showInFront(window);
        // Qt takes the token as it asks; one left there found no xdg-activation to use it.
        if (!qEnvironmentVariableIsSet(TokenVariable))
            return;
        qunsetenv(TokenVariable);
    }
    // Even a window Qt still counts as active may have been minimised since: Wayland tells a
    // program nothing of that, and the focus it loses may reach it only later. So it is mapped
    // afresh, which keeps its size; where it goes was always the compositor's choice.
    // Asked for nothing more: without a token Qt could only say that Wayland does not activate.
    window.hide();
    window.showNormal();
    window.raise();
}

} // namespace tarrowby
