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
QString ReplaceFile(const QString& target, const QByteArray& bytes);

} // namespace tarrowby
