// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "running_program.h"

#include <QDir>
#include <QFileInfo>

namespace tarrowby {

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    // Each argument, argument zero included, is decoded through the system's 8-bit encoding.
    for (int index = 0; index < argc; ++index)
        arguments += QString::fromLocal8Bit(argv[index]);
    return arguments;
}

QString RunningExecutableFolder(const QString& argumentZero)
{
#ifdef Q_OS_LINUX
    // On Linux /proc/self/exe names the running file; canonicalFilePath follows links and is empty
    // when that fails, which falls through below.
    const QFileInfo running(QStringLiteral("/proc/self/exe"));
    if (const QString target = running.canonicalFilePath(); !target.isEmpty())
        return QFileInfo(target).path();
#endif
    // Otherwise the folder comes from argument zero, made absolute against the current directory.
    return QFileInfo(argumentZero).absoluteDir().path();
}

} // namespace tarrowby
