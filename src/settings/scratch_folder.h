// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTemporaryDir>

#include <memory>

namespace tarrowby {

// A temporary folder of the user's own for the settings store's working copies, made in the
// system's temporary folder or, where that cannot be written (TMPDIR naming a folder that is
// gone, say), in the program's own cache folder. Null when neither can be had. Never beside the
// settings, where a new file would look like a change to them.
std::unique_ptr<QTemporaryDir> MakeScratchFolder();

} // namespace tarrowby
