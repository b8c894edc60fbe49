// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "signature_file_writer.h"

#include "file_replacement.h"

#include <QFile>
#include <QFileInfo>

namespace tarrowby {

namespace {

constexpr int MaxLinkDepth = 40;

// The file the rename must replace: renaming over a link would swap the link for a plain file.
QString resolveLinks(const QString& path)
{
    QString current = path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymbolicLink())
            return current;
        current = info.symLinkTarget();
    }
    return current;
}

// Whether the file holds exactly `contents` already.
bool alreadyHolds(const QString& path, const QByteArray& contents)
{
    // Only a plain file: opening a named pipe to read would wait for a writer that never comes.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(contents.size() + 1) == contents;
}

} // namespace

QByteArray SignatureFileWriter::fileContents(const QString& line)
{
#ifdef Q_OS_WIN
    return (line + QLatin1String("\r\n")).toLocal8Bit();
#else
    return (line + u'\n').toLocal8Bit();
#endif
}

bool SignatureFileWriter::write(const QString& path, const QString& line)
{
    if (path.isEmpty()) {
        m_notice.set(tr("No signature file is chosen."));
        return false;
    }
    // Unless seconds are shown, the line changes once a minute, hour or day. Replacing it
    // unchanged would cost a rename every second, and ext4 pushes a file replaced by rename to
    // disk at once, keeping the disk awake for nothing. So a line like the last one written is
    // first read back, which is cheap, and still puts right a file that someone else changed.
    const QByteArray contents = fileContents(line);
    if (path == m_lastPath && contents == m_lastContents && alreadyHolds(path, contents)) {
        m_notice.clear();
        return true;
    }
    const QString target = resolveLinks(path);
    // Once for each file: what a killed copy left beside it goes at the next write.
    if (target != m_tidied) {
        RemoveLeftoverReplacements(target);
        m_tidied = target;
    }
    const QString reason = ReplaceWholeFile(target, contents);
    if (reason.isEmpty()) {
        m_lastPath = path;
        m_lastContents = contents;
        m_notice.clear();
        return true;
    }
    m_notice.set(tr("Cannot write the signature file %1: %2").arg(path, reason));
    return false;
}

} // namespace tarrowby
