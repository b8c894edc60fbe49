// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "window_size_memory.h"

#include "countdown/file_replacement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace tarrowby {

namespace {

// No real window comes near this; anything larger is a damaged file.
constexpr int LargestSide = 16384;
// Enough for the one line the file holds.
constexpr qint64 LargestFile = 256;

// One line: the setup's digest, the width and the height. The digest keeps the file one short
// line whatever the font names hold.
QByteArray digestOf(const QString& setup)
{
    return QCryptographicHash::hash(setup.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

WindowSizeMemory::WindowSizeMemory(QString file)
    : m_file(std::move(file))
{}

std::optional<QSize> WindowSizeMemory::recall(const QString& setup) const
{
    if (m_file.isEmpty())
        return std::nullopt;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = file.read(LargestFile).trimmed().split(' ');
    if (fields.size() != 3 || fields.at(0) != digestOf(setup))
        return std::nullopt;
    bool widthRead = false;
    bool heightRead = false;
    const QSize size(fields.at(1).toInt(&widthRead), fields.at(2).toInt(&heightRead));
    const bool sensible = widthRead && heightRead && size.width() > 0 && size.height() > 0 &&
                          size.width() <= LargestSide && size.height() <= LargestSide;
    return sensible ? std::optional(size) : std::nullopt;
}

bool WindowSizeMemory::remember(const QString& setup, QSize size)
{
    if (m_file.isEmpty())
        return false;
    if (recall(setup) == size)
        return true;
    const QByteArray line = digestOf(setup) + ' ' + QByteArray::number(size.width()) + ' ' +
                            QByteArray::number(size.height()) + '\n';
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    RemoveLeftoverReplacements(m_file);
    return ReplaceWholeFile(m_file, line).isEmpty();
}

} // namespace tarrowby
