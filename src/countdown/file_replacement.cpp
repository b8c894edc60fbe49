// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_replacement.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace tarrowby {

namespace {

constexpr int RandomDigits = 16;

// Hidden where a leading dot hides, so that a folder listing does not flicker with it, and marked
// with the program's name, so that it is plainly the program's own.
QString replacementPrefix(const QString& target)
{
    return QLatin1Char('.') + QFileInfo(target).fileName() + QLatin1String(".tarrowby-");
}

const QLatin1String ReplacementSuffix(".tmp");

} // namespace

QString TemporaryReplacementName(const QString& target)
{
    // From the system's source of randomness, not a generator seeded at start, which two copies
    // forked from one parent would share.
    const quint64 random = QRandomGenerator::system()->generate64();
    return QFileInfo(target).absolutePath() + QLatin1Char('/') + replacementPrefix(target) +
           QStringLiteral("%1").arg(random, RandomDigits, 16, QLatin1Char('0')) + ReplacementSuffix;
}

bool IsReplacementName(const QString& target, const QString& fileName)
{
    const QString prefix = replacementPrefix(target);
    if (fileName.size() != prefix.size() + RandomDigits + ReplacementSuffix.size() ||
        !fileName.startsWith(prefix) || !fileName.endsWith(ReplacementSuffix))
        return false;
    const QStringView random = QStringView(fileName).mid(prefix.size(), RandomDigits);
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

} // namespace tarrowby
