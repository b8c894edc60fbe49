// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_replacement.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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

// Tries several names before it gives up, though a second is needed only when another copy of the
// program, tidying, took the file for a leftover in the moment before it was locked.
constexpr int NameAttempts = 4;

bool sameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether `name` still names the file open at `fd`, and not another put in its place, or none.
bool stillNamed(int fd, const QByteArray& name)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &named) == 0 &&
           sameFile(open, named);
}

// Makes a temporary file of this writer's own and locks it, so that another copy of the program
// can tell it from the leftover of a killed one. O_EXCL refuses any name already taken (a planted
// link included) and a random name follows. Once locked, the file must still bear its name: a
// copy that is tidying may have taken it for a leftover, and removed it, before the lock. Where
// the file system keeps no locks the file is written unlocked, and no copy removes it either.
int createLocked(const QString& target, mode_t mode, QByteArray& name)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        name = QFile::encodeName(TemporaryReplacementName(target));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken && stillNamed(fd, name))
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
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

bool isOwnPlainFile(const struct stat& file)
{
    return S_ISREG(file.st_mode) && file.st_uid == ::geteuid();
}

// Removes the temporary file `name` if it is a plain file of this user's whose writer is gone:
// no one holds its lock. It is looked at before it is opened, so that nothing else (a device) is
// ever opened, and again once locked, through the name, so that a link or a file that took the
// name meanwhile stays. Opened for writing where it may be, as a network file system locks only
// such a file; nothing is written.
void removeIfAbandoned(const QByteArray& name)
{
    struct stat seen = {};
    if (::lstat(name.constData(), &seen) != 0 || !isOwnPlainFile(seen))
        return;
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), O_WRONLY | Flags);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_RDONLY | Flags);
    if (fd < 0)
        return;
    struct stat held = {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && isOwnPlainFile(held) &&
        stillNamed(fd, name))
        ::unlink(name.constData());
    ::close(fd);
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
        // The old file may be gone already, taken away by a copy of the program that is tidying.
        if (::unlink(temporary.constData()) == 0 || errno == ENOENT)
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
    struct stat existing = {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    // Readable by the owner alone until it has the old file's permissions; a new file gets what
    // the umask leaves of rw-rw-rw-.
    QByteArray temporaryName;
    const int fd = createLocked(target, exists ? 0600 : 0666, temporaryName);
    if (fd < 0)
        return reason(errno);
    int error = writeAll(fd, bytes) ? 0 : errno;
    if (exists)
        keepOwnerAndMode(fd, existing);
    // The lock lasts while any descriptor of the open file does: this copy keeps it until the file
    // is in place, through the close, which comes first because a network file system tells of a
    // failed write only there.
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lock < 0 && error == 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = moveIntoPlace(temporaryName, targetName, exists && S_ISREG(existing.st_mode));
    if (error != 0)
        ::unlink(temporaryName.constData());
    if (lock >= 0)
        ::close(lock);
    return error == 0 ? QString() : reason(error);
}

void RemoveLeftoverReplacements(const QString& target)
{
    const QFileInfo info(target);
    QDirIterator entries(info.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (IsReplacementName(target, entries.fileName()))
            removeIfAbandoned(QFile::encodeName(entries.filePath()));
    }
}

} // namespace tarrowby
