// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "console_companion.h"

#include <QDir>
#include <QFileInfo>

#include <string>

#include <windows.h>

namespace tarrowby {

std::optional<QString> StartGraphicalProgram(const QString& companionFile)
{
    const QFileInfo info(companionFile);
    const QString program =
        info.absoluteDir().filePath(info.completeBaseName() + QLatin1String(".exe"));
    const std::wstring programFile = QDir::toNativeSeparators(program).toStdWString();
    // The command line as it came: the program reads its arguments from it in the same way.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(programFile.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &started)) {
        return QStringLiteral("%1 (%2)").arg(qt_error_string(int(GetLastError())),
                                             QDir::toNativeSeparators(program));
    }
    // The user has just asked for the window: let it come to the front, which Windows grants only
    // to a program started by the one in front.
    AllowSetForegroundWindow(started.dwProcessId);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return std::nullopt;
}

} // namespace tarrowby
