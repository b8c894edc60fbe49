// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "failure_notice.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tarrowby {

// Rewrites the one-line signature file. The line goes to a temporary file beside the target,
// which is then renamed over it, so a newsreader that reads the file at any moment finds the
// whole line and never an empty or half-written file. A symbolic link is followed to its target,
// and the target keeps its permissions. The first write to a file removes the temporary files
// that copies of the program killed midway through a write left beside it.
//
// There is deliberately no flush to disk: the file is rewritten every second and is worth only
// that second, so waking the disk for it would buy nothing. For the same reason a file that
// already holds the line is left as it is.
class SignatureFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::SignatureFileWriter)

public:
    // Writes `line` and the platform's line break in the locale's 8-bit encoding. On failure the
    // reason (with the path) is kept in failure() and reported once; the next call tries again.
    bool write(const QString& path, const QString& line);

    // Empty while the file is being written.
    QString failure() const { return m_notice.message(); }

    static QByteArray fileContents(const QString& line);

private:
    FailureNotice m_notice;
    QString m_lastPath;
    QByteArray m_lastContents;
    // The file whose leftovers are gone.
    QString m_tidied;
};

} // namespace tarrowby
