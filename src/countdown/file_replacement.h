// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarrowby {

// Replaces the file at `target` with `bytes` so that a reader at any moment finds either the old
// or the new contents, never a mix: the bytes go to a temporary file beside the target, which is
// then renamed over it. `target` must not be a symbolic link (the caller resolves links, so that
// the link survives). The replacement keeps the target's permissions and, as far as the system
// lets this user give files away, its owner and group; a new file gets the permissions the
// user's umask leaves, as any file the user makes. Nothing is flushed to disk. Returns an empty
// string, or the reason it failed.
//
// On Windows a reader that holds the file open without delete sharing makes the replacement
// fail: the old file then stays whole, and the caller tries again later. It is never written in
// place, which would let a reader catch half a line.
QString ReplaceWholeFile(const QString& target, const QByteArray& bytes);

// The temporary file a replacement of `target` writes first: beside the target, and named for
// this process, so that two copies of the program writing to one folder never share it.
QString TemporaryReplacementName(const QString& target);

// The process whose replacement of `target` would write a temporary file named `fileName` (a name
// in the target's folder), or nullopt for any other name.
std::optional<qint64> ReplacementWriter(const QString& target, const QString& fileName);

// Removes the temporary files that replacements of `target` by copies of the program that no
// longer run left beside it when they were killed midway. Only files of exactly that name and of
// this user go; nothing else in the folder is touched, a running copy's file included.
void RemoveLeftoverReplacements(const QString& target);

} // namespace tarrowby
