// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qt_process_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace tarrowby {

bool QtProcessLauncher::programExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool QtProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    // The detached process outlives the dialog and the program; it is never waited for.
    return QProcess::startDetached(program, arguments);
}

} // namespace tarrowby
