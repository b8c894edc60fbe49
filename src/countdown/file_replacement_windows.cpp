// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_replacement.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cstring>
#include <string>
#include <vector>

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

// A second name is needed only if a random one is taken already.
constexpr int NameAttempts = 4;

// Makes a temporary file of this writer's own. CREATE_NEW refuses any name already taken, and a
// random name follows. The file stays open without delete sharing until it is in the target's
// place, and Windows deletes no file that is open so (a file server neither, for a folder shared
// by several machines): that tells the file of a writer at work from the leftover of a killed
// one, whose handles Windows closed. DELETE access lets the handle rename the file; read sharing
// lets a reader that shares deletion open the new file the moment it is in place.
HANDLE createHeld(const QString& target)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::wstring name = nativeName(TemporaryReplacementName(target));
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Renames the open file over `target` in one step, as MoveFileEx does, but through the handle
// that holds it, so that it is never left unheld under its temporary name.
bool renameHeld(HANDLE file, const std::wstring& target)
{
    const DWORD nameBytes = DWORD(target.size() * sizeof(wchar_t));
    // FILE_RENAME_INFO's own one character holds the name's terminator.
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = nameBytes;
    std::memcpy(info->FileName, target.c_str(), nameBytes + sizeof(wchar_t));
    return SetFileInformationByHandle(file, FileRenameInfo, info, DWORD(buffer.size()));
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
    const HANDLE file = createHeld(target);
    if (file == INVALID_HANDLE_VALUE)
        return reason(GetLastError());
    DWORD error = writeAll(file, bytes) ? ERROR_SUCCESS : GetLastError();
    // One rename, which puts the whole new file in place or changes nothing. A newsreader that
    // holds the old file open without delete sharing makes it fail (access denied or a sharing
    // violation): the old file stays whole and the next tick tries again. Nothing waits here,
    // as this runs on the window's thread.
    if (error == ERROR_SUCCESS && !renameHeld(file, targetName))
        error = GetLastError();
    // Deleted while still held, where a rename failed: DeleteFile would be refused, as it is to
    // anyone else, and the file would stay. The disposition takes effect at the close.
    if (error != ERROR_SUCCESS) {
        FILE_DISPOSITION_INFO disposition = {};
        disposition.DeleteFile = TRUE;
        SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    }
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    return error == ERROR_SUCCESS ? QString() : reason(error);
}

void RemoveLeftoverReplacements(const QString& target)
{
    const QFileInfo info(target);
    QDirIterator entries(info.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (!IsReplacementName(target, entries.fileName()))
            continue;
        // A plain file, not a link or junction planted in its place. A writer at work holds its
        // file open without delete sharing, which makes the delete fail: only a leftover goes.
        const std::wstring name = nativeName(entries.filePath());
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0)
            DeleteFileW(name.c_str());
    }
}

} // namespace tarrowby
