// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QString>

#include <optional>

namespace tarrowby {

// The picture in an icon file (or any picture file Qt reads), with every size the file holds.
// nullopt when the file is missing or holds no picture that can be read.
std::optional<QIcon> LoadPicture(const QString& path);

} // namespace tarrowby
