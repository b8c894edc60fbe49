// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "running_program.h"

#include <QDir>
#include <QFileInfo>

#include <string>

#include <windows.h>

#include <shellapi.h>

namespace tarrowby {

namespace {

// The running program's full path with forward slashes, or empty when the system cannot give it.
QString moduleFileName()
{
    // Long paths can pass MAX_PATH: grow the buffer until the name fits.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::wstring buffer(size, L'\0');
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0)
            return {};
        if (length < size)
            return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), int(length)));
    }
}

} // namespace

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    int count = 0;
    // The wide command line is split by the system; only if that fails is the 8-bit argv decoded
    // instead.
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int index = 0; index < count; ++index)
            arguments += QString::fromWCharArray(wide[index]);
        LocalFree(wide);
    } else {
        for (int index = 0; index < argc; ++index)
            arguments += QString::fromLocal8Bit(argv[index]);
    }
    // Argument zero is replaced by the module's full path rather than the name as typed; with no
    // arguments at all it becomes the only one.
    if (const QString program = moduleFileName(); !program.isEmpty()) {
        if (arguments.isEmpty())
            arguments += program;
        else
            arguments.first() = program;
    }
    return arguments;
}

QString RunningExecutableFolder(const QString& argumentZero)
{
    const QString program = moduleFileName();
    // An empty module name falls back to argument zero.
    return QFileInfo(program.isEmpty() ? argumentZero : program).absoluteDir().path();
}

} // namespace tarrowby
