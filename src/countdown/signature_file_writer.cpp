#include "signature_file_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <QThread>
#endif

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

std::filesystem::path fsPath(const QString& name)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

QString renameOver(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
#ifdef Q_OS_WIN
    // A reader that holds the file open without delete sharing makes the rename fail; it lets go
    // within moments.
    for (int attempt = 0; error && attempt < 3; ++attempt) {
        QThread::msleep(20);
        error.clear();
        std::filesystem::rename(fsPath(from), fsPath(to), error);
    }
#endif
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

#ifdef Q_OS_WIN
// Last resort when the target stays locked against replacement: a reader may then catch a short
// file for a moment, which beats leaving a stale countdown.
QString writeInPlace(const QString& target, const QByteArray& bytes)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return QString();
}
#endif

// Beside the target, hidden, and named for this process so that two copies of the program writing
// to one folder never share it.
QString temporaryNameFor(const QFileInfo& target)
{
    return target.absolutePath() + QLatin1String("/.") + target.fileName() + QLatin1Char('.') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1String(".tmp");
}

// Creates the temporary file afresh: NewOnly refuses anything already there, a planted link
// included. What is there can only be our own leftover from a crash, so it is removed once.
bool openNew(QFile& file)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    if (!QFileInfo(file.fileName()).isSymbolicLink() && !QFileInfo::exists(file.fileName()))
        return false;
    return QFile::remove(file.fileName()) && file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// Returns the reason for a failure, or an empty string.
QString replaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(resolveLinks(path));
    if (target.isDir())
        return QStringLiteral("it is a folder");
    QFile temporary(temporaryNameFor(target));
    if (!openNew(temporary))
        return temporary.errorString();
    // A new file gets the usual rw-r--r--; a file that is there keeps what its owner gave it.
    const QFile::Permissions permissions =
        target.exists()
            ? target.permissions()
            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const bool written = temporary.write(bytes) == bytes.size() && temporary.flush();
    QString error = written ? QString() : temporary.errorString();
    // Best effort: some file systems (FAT on a USB stick) have no permissions to set.
    temporary.setPermissions(permissions);
    temporary.close();
    if (error.isEmpty())
        error = renameOver(temporary.fileName(), target.absoluteFilePath());
#ifdef Q_OS_WIN
    if (!error.isEmpty())
        error = writeInPlace(target.absoluteFilePath(), bytes);
#endif
    if (!error.isEmpty())
        QFile::remove(temporary.fileName());
    return error;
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
        m_notice.set(QStringLiteral("No signature file is chosen."));
        return false;
    }
    const QString reason = replaceFile(path, fileContents(line));
    if (reason.isEmpty()) {
        m_notice.clear();
        return true;
    }
    m_notice.set(QStringLiteral("Cannot write the signature file %1: %2").arg(path, reason));
    return false;
}

} // namespace tarrowby
