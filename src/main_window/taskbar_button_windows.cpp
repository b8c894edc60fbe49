// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "countdown/countdown_text.h"
#include "taskbar_button.h"
#include "tray/tray_badge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <shobjidl.h>

#include <windows.h>

namespace tarrowby {

namespace {

// What the overlay shows, in the countdown's own words: "40 Days To Go!". The days alone, as
// the picture holds them, so that it stays true until the picture changes.
QString describe(const CountBadge& badge)
{
    EventRecord days;
    days.DaysLeft = qint32(badge.count);
    return CountdownText(days);
}

// Null until Qt has made the native window: asking winId() would make it early, before the
// minimised start is set.
HWND handleOf(const QWidget* window)
{
    return reinterpret_cast<HWND>(window->internalWinId());
}

} // namespace

TaskbarButton::TaskbarButton(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // Other Qt platforms (the tests' offscreen one) have no native window and no button.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    m_buttonCreatedMessage = RegisterWindowMessageW(L"TaskbarButtonCreated");
    if (m_buttonCreatedMessage == 0)
        return;
    // Qt has started COM on this thread already (S_FALSE); the count is ours to give back.
    m_comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    m_window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TaskbarButton::~TaskbarButton()
{
    releaseTaskbar();
    if (m_comStarted)
        CoUninitialize();
}

void TaskbarButton::setCountBadge(const CountBadge& badge)
{
    if (badge == m_badge)
        return;
    m_badge = badge;
    if (m_firstShown)
        showBadge();
}

void TaskbarButton::setUrgent(bool urgent)
{
    if (urgent == m_urgent)
        return;
    m_urgent = urgent;
    if (m_firstShown)
        flash();
}

bool TaskbarButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_firstShown) {
        m_firstShown = true;
        // Once the show has reached Windows, which happens after this event: a button appears
        // only for a window that Windows shows.
        QMetaObject::invokeMethod(this, &TaskbarButton::showOnButton, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

bool TaskbarButton::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_buttonCreatedMessage == 0 || eventType != "windows_generic_MSG")
        return false;
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message != m_buttonCreatedMessage || msg->hwnd != handleOf(m_window))
        return false;
    // Once, after the event loop is back: a posted message passes the filters twice, from the
    // event loop and from the window's procedure.
    if (!m_renewalPending) {
        m_renewalPending = true;
        QMetaObject::invokeMethod(this, &TaskbarButton::renewButton, Qt::QueuedConnection);
    }
    return false;
}

void TaskbarButton::renewButton()
{
    m_renewalPending = false;
    // A new button (Explorer restarted, or the window's first one): it shows nothing yet, and the
    // old Explorer's end of the interface may be gone.
    m_overlayShown = false;
    releaseTaskbar();
    showOnButton();
}

void TaskbarButton::showOnButton()
{
    const HWND window = handleOf(m_window);
    if (!window)
        return;
    // Explorer runs without administrator rights; a copy that has them would not hear from it
    // otherwise. Without the message the overlay is lost only when Explorer restarts.
    ChangeWindowMessageFilterEx(window, m_buttonCreatedMessage, MSGFLT_ALLOW, nullptr);
    showBadge();
    if (m_urgent)
        flash();
}

void TaskbarButton::showBadge()
{
    const HWND window = handleOf(m_window);
    // Nothing to take away from a button that shows nothing.
    if (!window || (!m_badge.visible && !m_overlayShown))
        return;
    ITaskbarList3* const list = taskbar();
    if (!list)
        return;
    HICON icon = nullptr;
    QString description;
    if (m_badge.visible) {
        const UINT dpi = GetDpiForWindow(window);
        const int size = GetSystemMetricsForDpi(SM_CXSMICON, dpi ? dpi : USER_DEFAULT_SCREEN_DPI);
        icon = BadgeOverlay(m_badge, size).toHICON();
        if (!icon)
            return;
        description = describe(m_badge);
    }
    const HRESULT shown = list->SetOverlayIcon(
        window, icon, m_badge.visible ? reinterpret_cast<LPCWSTR>(description.utf16()) : nullptr);
    // The task bar keeps a copy of its own.
    if (icon)
        DestroyIcon(icon);
    // On failure (no button yet) the badge waits for TaskbarButtonCreated.
    if (SUCCEEDED(shown))
        m_overlayShown = m_badge.visible;
}

void TaskbarButton::flash()
{
    const HWND window = handleOf(m_window);
    if (!window)
        return;
    FLASHWINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = window;
    // Until the window is in front: QApplication::alert() stops after a few flashes, when the
    // event may well go unseen.
    info.dwFlags = m_urgent ? FLASHW_TRAY | FLASHW_TIMERNOFG : FLASHW_STOP;
    // Its answer is the button's state before the call, not a success.
    FlashWindowEx(&info);
}

ITaskbarList3* TaskbarButton::taskbar()
{
    if (m_taskbar)
        return m_taskbar;
    ITaskbarList3* list = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                reinterpret_cast<void**>(&list))))
        return nullptr;
    if (FAILED(list->HrInit())) {
        list->Release();
        return nullptr;
    }
    m_taskbar = list;
    return m_taskbar;
}

void TaskbarButton::releaseTaskbar()
{
    if (m_taskbar)
        m_taskbar->Release();
    m_taskbar = nullptr;
}

} // namespace tarrowby
