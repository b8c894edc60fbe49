// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace tarrowby {

// While it lives, the system's temporary folder cannot be written (TMPDIR names a file, which
// keeps out root too), and the user's cache folder is `scratch`/cache, or with `cacheToo` one
// that cannot be made either: where the settings store's working copies then have to go. The
// variables are given back after. POSIX alone: Windows finds the cache folder through the shell.
class TemporaryFolderGone
{
public:
    TemporaryFolderGone(const QString& scratch, bool cacheToo)
    {
        const QDir folder(scratch);
        // A file where a folder would have to be: nothing can be made below it.
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        if (blocker.open(QIODevice::WriteOnly))
            blocker.close();
        set("TMPDIR", blocker.fileName());
        set("XDG_CACHE_HOME", cacheToo ? folder.filePath(QStringLiteral("blocker/cache"))
                                       : folder.filePath(QStringLiteral("cache")));
    }
    ~TemporaryFolderGone()
    {
        for (const auto& [name, value] : std::as_const(m_old)) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    Q_DISABLE_COPY_MOVE(TemporaryFolderGone)

private:
    void set(const char* name, const QString& value)
    {
        m_old.append({name, qgetenv(name)});
        qputenv(name, QFile::encodeName(value));
    }

    QList<std::pair<const char*, QByteArray>> m_old;
};

} // namespace tarrowby
