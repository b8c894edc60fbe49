// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_replacement.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarrowby {

QString TemporaryReplacementName(const QString& target)
{
    // Hidden where a leading dot hides, so that a folder listing does not flicker with it.
    const QFileInfo info(target);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1Char('.') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1String(".tmp");
}

} // namespace tarrowby
