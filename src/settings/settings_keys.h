// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1String>

#include <array>

namespace tarrowby {

inline constexpr auto SettingsApplication = QLatin1String("Tarrowby");

// Every key the program stores, in the order in which they are written and read.
namespace SettingsKey {
inline constexpr auto StartDate = QLatin1String("StartDate");
inline constexpr auto Signature = QLatin1String("Signature");
inline constexpr auto Filename = QLatin1String("Filename");
inline constexpr auto ShowHours = QLatin1String("ShowHours");
inline constexpr auto ShowMinutes = QLatin1String("ShowMinutes");
inline constexpr auto ShowSeconds = QLatin1String("ShowSeconds");
inline constexpr auto Icon = QLatin1String("Icon");
} // namespace SettingsKey

inline constexpr std::array AllSettingsKeys = {
    SettingsKey::StartDate, SettingsKey::Signature,   SettingsKey::Filename,
    SettingsKey::ShowHours, SettingsKey::ShowMinutes, SettingsKey::ShowSeconds,
    SettingsKey::Icon,
};

} // namespace tarrowby
