// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

namespace tarrowby {

// What the one-copy guard does the platform's way.

struct GuardFolder
{
    QString path;
    // False when the folder is not safe to use (or cannot be made): the guard then runs
    // unguarded rather than put its lock where another user could take it first.
    bool usable = false;
};

// Where the lock and the mailbox go when the caller names no folder: a folder of the user's own.
// On Linux the session's runtime folder ($XDG_RUNTIME_DIR), which the system clears in time;
// without one, never a name in a shared folder such as /tmp, which another local user could
// guess and make first, but Tarrowby/locks/ in the user's cache folder, made rwx------ and taken
// only when it is a folder of the user's that nobody else can write. On Windows the user's own
// temporary folder.
GuardFolder DefaultGuardFolder();

// The one spelling of a settings store that is no file: on Windows the registry key, whose
// names ignore letter case. Nullopt for a file, which the guard spells for itself.
std::optional<QString> StoreNameOutsideFiles(const QString& settingsStore);

} // namespace tarrowby
