// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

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

// A new name for the temporary file a replacement of `target` writes first: beside the target,
// hidden, with a random part. It is made with a create that refuses an existing name, so no two
// writers ever share one, whatever their process ids (which repeat across containers and
// machines that share a folder).
QString TemporaryReplacementName(const QString& target);

// Whether `fileName` (a name in the target's folder) has the form of those temporary names.
bool IsReplacementName(const QString& target, const QString& fileName);

// Removes the temporary files that replacements of `target` left beside it when their writer was
// killed midway, and only those that are provably abandoned: a writer holds its file locked
// (POSIX; an advisory lock, which network file systems pass to their server) or open without
// delete sharing (Windows) until the file is in the target's place, and both end with the
// writer's process. A file whose lock cannot be taken, as on a file system that keeps no locks,
// stays. Only plain files of that exact form and of this user go; nothing else in the folder is
// touched. Names of the older form, the process id alone, stay too: nothing tells whether their
// writer still runs.
void RemoveLeftoverReplacements(const QString& target);

} // namespace tarrowby
