// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_replacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <limits>
#include <string>

#include <windows.h>

namespace tarrowby {

namespace {

QString reason(DWORD error)
{
    return qt_error_string(int(error));
}

std::wstring nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// CREATE_NEW refuses anything already at the temporary name. What is there can only be our own
// leftover from a crash, so it is removed once and the open tried again.
HANDLE createNew(const std::wstring& name)
{
    const auto create = [&name] {
        return CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const HANDLE file = create();
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS ||
        !DeleteFileW(name.c_str()))
        return file;
    return create();
}

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<DWORD>::max())
        return false;
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (process == nullptr) {
        // An id no process has; any other refusal (another user's) means that one runs.
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

bool writeAll(HANDLE file, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, DWORD(left), &written, nullptr))
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

QString ReplaceWholeFile(const QString& target, const QByteArray& bytes)
{
    const std::wstring targetName = nativeName(target);
    const std::wstring temporaryName = nativeName(TemporaryReplacementName(target));
    const HANDLE file = createNew(temporaryName);
    if (file == INVALID_HANDLE_VALUE)
        return reason(GetLastError());
    DWORD error = writeAll(file, bytes) ? ERROR_SUCCESS : GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    // One rename, which puts the whole new file in place or changes nothing. A newsreader that
    // holds the old file open without delete sharing makes it fail (access denied or a sharing
    // violation): the old file stays whole and the next tick tries again. Nothing waits here,
    // as this runs on the window's thread.
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporaryName.c_str(), targetName.c_str(), MOVEFILE_REPLACE_EXISTING))
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileW(temporaryName.c_str());
    return error == ERROR_SUCCESS ? QString() : reason(error);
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
        // A plain file, not a link or junction planted in its place.
        const DWORD attributes = GetFileAttributesW(nativeName(entries.filePath()).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0)
            DeleteFileW(nativeName(entries.filePath()).c_str());
    }
}

} // namespace tarrowby
