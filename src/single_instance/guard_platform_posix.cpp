// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "guard_platform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tarrowby {

namespace {

// A folder, not a link to one, that is this user's and that nobody else may write.
bool isPrivateFolder(const QByteArray& name)
{
    struct stat info = {};
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

GuardFolder privateFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    // Beside the window's size in the program's own cache folder.
    const QString parent = QDir(cache).filePath(QStringLiteral("Tarrowby"));
    const QString folder = QDir(parent).filePath(QStringLiteral("locks"));
    const QByteArray name = QFile::encodeName(folder);
    if (!QDir().mkpath(parent) || (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST))
        return {folder, false};
    // The user's own folder, opened to others since: closed again.
    struct stat info = {};
    if (::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
    return {folder, isPrivateFolder(name)};
}

} // namespace

GuardFolder DefaultGuardFolder()
{
    // The session's runtime folder, as Qt hands it out only when it is the user's own and
    // private. Without one Qt would answer /tmp/runtime-<user>, so it is not asked at all.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty()) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty() && QDir(runtime) == QDir(session))
            return {runtime, true};
    }
    return privateFolder();
}

std::optional<QString> StoreNameOutsideFiles(const QString&)
{
    return std::nullopt;
}

} // namespace tarrowby
