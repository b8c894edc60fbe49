// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "clock_jump_notice.h"

#include <windows.h>

namespace tarrowby {

namespace {

const wchar_t WindowClass[] = L"TarrowbyClockJumpNotice";

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool resumed = message == WM_POWERBROADCAST &&
                         (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND);
    if (message == WM_TIMECHANGE || resumed) {
        if (auto* notice =
                reinterpret_cast<ClockJumpNotice*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            notice->jumped();
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool registerWindowClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = WindowClass;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace

ClockJumpNotice::ClockJumpNotice(std::function<void()> onJump, QObject* parent)
    : QObject(parent)
    , m_onJump(std::move(onJump))
{
    // A top-level window, never shown: Windows broadcasts both messages to top-level windows
    // alone, so the message-only window of Qt's event loop never hears them. The loop dispatches
    // every message of the thread, this window's too.
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registerWindowClass(instance))
        return;
    HWND window = CreateWindowExW(0, WindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  instance, nullptr);
    if (window == nullptr)
        return;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_window = window;
}

ClockJumpNotice::~ClockJumpNotice()
{
    if (m_window != nullptr)
        DestroyWindow(static_cast<HWND>(m_window));
}

bool ClockJumpNotice::isWatching() const
{
    return m_window != nullptr;
}

void ClockJumpNotice::jumped()
{
    m_onJump();
}

} // namespace tarrowby
