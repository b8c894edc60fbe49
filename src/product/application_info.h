// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1String>
#include <QString>

namespace tarrowby {

// The program's product name: the About dialog's title and the title of its messages.
inline constexpr auto ApplicationTitle = QLatin1String("Tarrowby");

// The program's own name, and so the event (the settings section) of a start under that name or
// with an empty one. The dock's number belongs to this event alone.
QString DefaultSettingsSection();

// "major.minor.patch" of this build, each part in plain decimal.
QString ApplicationVersion();

} // namespace tarrowby
