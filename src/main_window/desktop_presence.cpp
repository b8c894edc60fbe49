// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "desktop_presence.h"

#include "countdown/launcher_badge.h"
#include "countdown/notifier.h"
#include "taskbar_button.h"
#include "tray/system_tray_item.h"
#include "tray/tray_presence.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tarrowby {

DesktopPresence::DesktopPresence(QWidget* window, Notifier* notifier, LauncherBadge* launcherBadge,
                                 TrayItem* trayItem,
                                 std::function<void(const QString&)> restoreWindow,
                                 std::function<void()> quit)
    : QObject(window)
    , m_window(window)
    , m_notifier(notifier)
    , m_launcherBadge(launcherBadge)
    , m_tray(new TrayPresence(
          this, trayItem,
          [trayItem] {
              // Whether a tray item is worth creating depends on the bus having a watcher; with no
              // `trayItem` the factory is asked with false.
              return SystemTrayItem::createIfAvailable(trayItem && trayItem->busHasWatcher());
          },
          std::move(restoreWindow), std::move(quit)))
    , m_taskbarButton(new TaskbarButton(window))
{
    // Lets eventFilter see the window's restores and activations, which clear the urgency that
    // askForAttention sets.
    window->installEventFilter(this);
}

void DesktopPresence::setCountdown(const QString& countdown)
{
    m_tray->setCountdown(countdown);
}

void DesktopPresence::setIcon(const QIcon& icon)
{
    m_tray->setIcon(icon);
}

void DesktopPresence::showCountBadge(const CountBadge& badge)
{
    // The one piece of badge work each second: the days change at most once a day.
    if (m_countBadge == badge)
        return;
    // Cached so that an unchanged badge reaches none of the three displays.
    m_countBadge = badge;
    m_tray->setCountBadge(badge);
    m_taskbarButton->setCountBadge(badge);
    // The launcher badge is optional; the tray and task bar button are always updated.
    if (m_launcherBadge)
        m_launcherBadge->setCountBadge(badge);
}

void DesktopPresence::announce(const QString& summary, const QString& body)
{
    // The callback may outlive the tray; through the QPointer it then shows nothing.
    const QPointer<TrayPresence> tray(m_tray);
    const auto inTray = [tray, summary, body] {
        if (tray)
            tray->showMessage(summary, body);
    };
    // Without a notifier the tray message is shown at once.
    if (m_notifier)
        m_notifier->notify(summary, body, inTray);
    else
        inTray();
}

void DesktopPresence::askForAttention()
{
    // A window already active and not minimised needs no alert.
    if (m_window->isActiveWindow() && !m_window->isMinimized())
        return;
    if (m_launcherBadge)
        m_launcherBadge->setUrgent(true);
    QApplication::alert(m_window);
    // After the alert, whose few flashes on Windows it turns into flashing until restored.
    m_taskbarButton->setUrgent(true);
}

bool DesktopPresence::eventFilter(QObject* watched, QEvent* event)
{
    // Back in front of the user: whatever asked for attention has it.
    if (watched == m_window && !m_window->isMinimized()) {
        const bool restored = event->type() == QEvent::WindowStateChange;
        const bool activated =
            event->type() == QEvent::ActivationChange && m_window->isActiveWindow();
        // Either event with the window not minimised clears urgency on both the launcher and the
        // task bar button.
        if (restored || activated) {
            if (m_launcherBadge)
                m_launcherBadge->setUrgent(false);
            m_taskbarButton->setUrgent(false);
        }
    }
    // Never consumes the event; the window still receives it.
    return QObject::eventFilter(watched, event);
}

} // namespace tarrowby
