// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// Tells every top-level window what Explorer tells each window once it has made the window's
// task bar button, as it does again after Explorer restarts (which Wine's shell never does):
//
//     taskbar_button_created
//
// Exits 1 when the message cannot be sent.

#include <cstdio>

#include <windows.h>

int main()
{
    const UINT message = RegisterWindowMessageW(L"TaskbarButtonCreated");
    if (message == 0 || !PostMessageW(HWND_BROADCAST, message, 0, 0)) {
        std::fprintf(stderr, "cannot send TaskbarButtonCreated: error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
