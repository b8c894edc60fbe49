// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

namespace tarrowby {

// What the one-copy guard does the platform's way.

// Where the lock and the mailbox go when the caller names no folder: a folder of the user's own
// that the system clears in time (the runtime folder on Linux, the temporary folder on Windows).
QString DefaultGuardFolder();

// The one spelling of a settings store that is no file: on Windows the registry key, whose
// names ignore letter case. Nullopt for a file, which the guard spells for itself.
std::optional<QString> StoreNameOutsideFiles(const QString& settingsStore);

} // namespace tarrowby
