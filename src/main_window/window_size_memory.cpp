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
// Enough for the lines the file holds.
constexpr qint64 LargestFile = 4096;

// One line per setup: the setup's digest, the width and the height. The digest keeps each line
// short whatever the font names hold.
QByteArray digestOf(const QString& setup)
{
    return QCryptographicHash::hash(setup.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// The size a line keeps, if it is whole and sensible.
std::optional<QSize> sizeOf(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    bool widthRead = false;
    bool heightRead = false;
    const QSize size(fields.at(1).toInt(&widthRead), fields.at(2).toInt(&heightRead));
    const bool sensible = widthRead && heightRead && size.width() > 0 && size.height() > 0 &&
                          size.width() <= LargestSide && size.height() <= LargestSide;
    return sensible ? std::optional(size) : std::nullopt;
}

} // namespace

WindowSizeMemory::WindowSizeMemory(QString file)
    : m_file(std::move(file))
{}

std::optional<QSize> WindowSizeMemory::recall(const QString& setup) const
{
    const QByteArray digest = digestOf(setup);
    for (const QByteArray& line : lines()) {
        if (line.startsWith(digest + ' '))
            return sizeOf(line);
    }
    return std::nullopt;
}

bool WindowSizeMemory::remember(const QString& setup, QSize size)
{
    if (m_file.isEmpty())
        return false;
    if (recall(setup) == size)
        return true;
    const QByteArray digest = digestOf(setup);
    QByteArray contents = digest + ' ' + QByteArray::number(size.width()) + ' ' +
                          QByteArray::number(size.height()) + '\n';
    int kept = 1;
    for (const QByteArray& line : lines()) {
        // A damaged line, or another size for this setup, goes.
        if (kept == KeptSetups || line.startsWith(digest + ' ') || !sizeOf(line))
            continue;
        contents += line + '\n';
        ++kept;
    }
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    RemoveLeftoverReplacements(m_file);
    return ReplaceWholeFile(m_file, contents).isEmpty();
}

QList<QByteArray> WindowSizeMemory::lines() const
{
    if (m_file.isEmpty())
        return {};
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray whole = file.read(LargestFile + 1);
    // Cut short, its last line could hold a shorter size than was kept: none of it is trusted.
    if (whole.size() > LargestFile)
        return {};
    QList<QByteArray> lines = whole.split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace tarrowby
