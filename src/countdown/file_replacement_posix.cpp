// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_replacement.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarrowby {

namespace {

// This runs every second, so it speaks to the system directly: through QFile and
// std::filesystem a replacement costs about a third more than the bare calls.

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// O_EXCL refuses anything already at the temporary name, a planted link included. What is there
// can only be our own leftover from a crash, so it is removed once and the open tried again.
int openNew(const QByteArray& name, mode_t mode)
{
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    const int fd = ::open(name.constData(), Flags, mode);
    if (fd >= 0 || errno != EEXIST || ::unlink(name.constData()) != 0)
        return fd;
    return ::open(name.constData(), Flags, mode);
}

bool giveTo(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group) == 0;
}

// Gives the new file the old one's owner, group and permissions. Best effort: only root may give
// a file to another user, a user may give it only to another group of their own, and some file
// systems (FAT on a USB stick) have neither to set; the file is written either way, and then is
// this user's, as any file they make. The owner goes first, as a change of owner clears the
// set-id bits.
void keepOwnerAndMode(int fd, const struct stat& existing)
{
    struct stat made = {};
    if (::fstat(fd, &made) == 0 &&
        (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        !giveTo(fd, existing.st_uid, existing.st_gid))
        giveTo(fd, uid_t(-1), existing.st_gid);
    ::fchmod(fd, existing.st_mode & 07777);
}

bool processRuns(qint64 pid)
{
    // Another user's process answers "not permitted", which still means that it runs.
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Puts the temporary file in the target's place. Renaming over an existing file makes ext4 write
// the new file to disk at once (its guard for programs that replace files without syncing), which
// every second would keep the disk busy for nothing. Exchanging the two names and removing the old
// file leaves the new one in the page cache like any other fresh write, and is just as atomic.
int moveIntoPlace(const QByteArray& temporary, const QByteArray& target, bool targetIsPlainFile)
{
#ifdef Q_OS_LINUX
    if (targetIsPlainFile && ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD,
                                         target.constData(), RENAME_EXCHANGE) == 0) {
        if (::unlink(temporary.constData()) == 0)
            return 0;
        // Something other than the old file came back (it turned into a folder since we
        // looked): put it back where it was and fall through to a plain rename, which refuses.
        ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE);
    }
#else
    Q_UNUSED(targetIsPlainFile)
#endif
    return ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
}

} // namespace

QString ReplaceWholeFile(const QString& target, const QByteArray& bytes)
{
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray temporaryName = QFile::encodeName(TemporaryReplacementName(target));
    struct stat existing = {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    // Readable by the owner alone until it has the old file's permissions; a new file gets what
    // the umask leaves of rw-rw-rw-.
    const int fd = openNew(temporaryName, exists ? 0600 : 0666);
    if (fd < 0)
        return reason(errno);
    int error = writeAll(fd, bytes) ? 0 : errno;
    if (exists)
        keepOwnerAndMode(fd, existing);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = moveIntoPlace(temporaryName, targetName, exists && S_ISREG(existing.st_mode));
    if (error != 0)
        ::unlink(temporaryName.constData());
    return error == 0 ? QString() : reason(error);
}

void RemoveLeftoverReplacements(const QString& target)
{
    const QFileInfo info(target);
    QDirIterator entries(info.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const auto writer = ReplacementWriter(target, entries.fileName());
        if (!writer || *writer == QCoreApplication::applicationPid() || processRuns(*writer))
            continue;
        // A plain file of this user's, not a link or anything planted in its place.
        const QByteArray name = QFile::encodeName(entries.filePath());
        struct stat leftover = {};
        if (::lstat(name.constData(), &leftover) == 0 && S_ISREG(leftover.st_mode) &&
            leftover.st_uid == ::geteuid())
            ::unlink(name.constData());
    }
}

} // namespace tarrowby
