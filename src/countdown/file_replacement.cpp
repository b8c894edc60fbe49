// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_replacement.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace tarrowby {

QString TemporaryReplacementName(const QString& target)
{
    // Hidden where a leading dot hides, so that a folder listing does not flicker with it.
    const QFileInfo info(target);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1Char('.') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1String(".tmp");
}

std::optional<qint64> ReplacementWriter(const QString& target, const QString& fileName)
{
    const QString prefix = QLatin1Char('.') + QFileInfo(target).fileName() + QLatin1Char('.');
    const QLatin1String suffix(".tmp");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return std::nullopt;
    const QStringView digits =
        QStringView(fileName).mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    if (digits.isEmpty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

} // namespace tarrowby
