// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "taskbar_button.h"

#include <QWidget>

namespace tarrowby {

// Only the parent is set here and no filters are installed, so this object never sees the window's
// events or native messages.
TaskbarButton::TaskbarButton(QWidget* window)
    : QObject(window)
{}

TaskbarButton::~TaskbarButton() = default;

void TaskbarButton::setCountBadge(const CountBadge&) {}

void TaskbarButton::setUrgent(bool) {}

bool TaskbarButton::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    // Returning false passes every native message on to Qt untouched.
    return false;
}

bool TaskbarButton::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

} // namespace tarrowby
