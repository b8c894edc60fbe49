// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "console_output.h"
#include "standard_streams.h"

#include <optional>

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

// A standard stream as the program has it, or, where it has none, the console of the shell that
// started it, borrowed at the first write: a window that never has a line to tell stays apart
// from every console (a program attached to a console is ended when that console closes).
class StandardStream final : public LineOutput
{
public:
    StandardStream(DWORD which, HANDLE& console, bool borrowConsole)
        : m_which(which)
        , m_console(console)
        , m_borrowConsole(borrowConsole)
    {}

    WriteResult write(const QByteArray& bytes) override { return output().write(bytes); }
    WriteResult writeText(const QString& text) override { return output().writeText(text); }
    QString reason() const override { return m_output ? m_output->reason() : QString(); }

private:
    ConsoleOutput& output()
    {
        if (!m_output) {
            HANDLE handle = GetStdHandle(m_which);
            if (!usable(handle) && m_borrowConsole) {
                if (!m_console)
                    m_console = parentConsoleOutput();
                // Without any: the writes fail, and the exit status tells it.
                if (m_console)
                    handle = m_console;
            }
            m_output.emplace(handle);
        }
        return *m_output;
    }

    const DWORD m_which;
    HANDLE& m_console;
    const bool m_borrowConsole;
    std::optional<ConsoleOutput> m_output;
};

} // namespace

StandardStreams::StandardStreams(ParentConsole parentConsole)
    : m_out(std::make_unique<StandardStream>(STD_OUTPUT_HANDLE, m_console,
                                             parentConsole == ParentConsole::Borrow))
    , m_err(std::make_unique<StandardStream>(STD_ERROR_HANDLE, m_console,
                                             parentConsole == ParentConsole::Borrow))
{}

StandardStreams::~StandardStreams()
{
    if (m_console)
        CloseHandle(m_console);
}

} // namespace tarrowby
