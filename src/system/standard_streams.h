// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "line_output.h"

#include <QtGlobal>

#include <memory>

namespace tarrowby {

// The printing modes' standard output and error, set up the platform's way.
//
// POSIX systems: file descriptors 1 and 2, with SIGPIPE ignored, so that a reader that goes away
// shows up as a failed write, which ends the program quietly.
//
// Windows: the standard handles. The program itself is of the graphical subsystem, so that no
// console window flashes up when the window starts; such a program gets no console of its own,
// and started at a prompt without redirection it gets no standard handles either. It then writes
// to the console it was started from, which it borrows at its first write: a window with nothing
// to tell stays apart from every console. (The console companion, tarrowby.com, is a console
// program and has its handles as any other; cmd.exe and PowerShell run it for a plain `tarrowby`.)
class StandardStreams
{
public:
    // Windows: whether a program without standard handles borrows the console it was started
    // from. A window leaves it: a program attached to a console is ended when that console
    // closes. Elsewhere there is nothing to borrow.
    enum class ParentConsole { Borrow, Leave };

    explicit StandardStreams(ParentConsole parentConsole = ParentConsole::Borrow);
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    // The descriptor of standard output, for a ClosedPipeNotice.
    static constexpr int OutputDescriptor = 1;

    LineOutput& out() { return *m_out; }
    LineOutput& err() { return *m_err; }

private:
    std::unique_ptr<LineOutput> m_out;
    std::unique_ptr<LineOutput> m_err;
#ifdef Q_OS_WIN
    // The console output borrowed by a program that had no standard handles; null until then.
    void* m_console = nullptr;
#endif
};

} // namespace tarrowby
