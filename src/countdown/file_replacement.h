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
// the link survives). The replacement keeps the target's permissions; a new file gets rw-r--r--.
// Nothing is flushed to disk. Returns an empty string, or the reason it failed.
//
// On Windows a reader that holds the file open without delete sharing makes the replacement
// fail: the old file then stays whole, and the caller tries again later. It is never written in
// place, which would let a reader catch half a line.
QString ReplaceWholeFile(const QString& target, const QByteArray& bytes);

// The temporary file a replacement of `target` writes first: beside the target, and named for
// this process, so that two copies of the program writing to one folder never share it.
QString TemporaryReplacementName(const QString& target);

} // namespace tarrowby
