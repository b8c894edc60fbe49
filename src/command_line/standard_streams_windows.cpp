// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "console_output.h"
#include "standard_streams.h"

#include <windows.h>

namespace tarrowby {

namespace {

bool usable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Started from cmd.exe or PowerShell without redirection, a program of the graphical subsystem
// has no standard handles: it borrows the console of the shell that started it. A console
// program (the companion) has a console already, and there the attach simply fails.
HANDLE parentConsoleOutput()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return nullptr;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    return console == INVALID_HANDLE_VALUE ? nullptr : console;
}

} // namespace

StandardStreams::StandardStreams()
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (!usable(out) || !usable(err)) {
        m_console = parentConsoleOutput();
        if (m_console && !usable(out))
            out = m_console;
        if (m_console && !usable(err))
            err = m_console;
    }
    // Without any: the writes fail, and the exit status tells it.
    m_out = std::make_unique<ConsoleOutput>(out);
    m_err = std::make_unique<ConsoleOutput>(err);
}

StandardStreams::~StandardStreams()
{
    if (m_console)
        CloseHandle(m_console);
}

} // namespace tarrowby
