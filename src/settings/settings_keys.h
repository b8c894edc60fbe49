// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1String>

#include <array>

namespace tarrowby {

inline constexpr auto SettingsApplication = QLatin1String("Tarrowby");

// Every key the program stores, in the order in which they are written and read. The last came
// later than the others: earlier versions do not read it, and may leave it beside a date of
// their own.
namespace SettingsKey {
inline constexpr auto StartDate = QLatin1String("StartDate");
inline constexpr auto Signature = QLatin1String("Signature");
inline constexpr auto Filename = QLatin1String("Filename");
inline constexpr auto ShowHours = QLatin1String("ShowHours");
inline constexpr auto ShowMinutes = QLatin1String("ShowMinutes");
inline constexpr auto ShowSeconds = QLatin1String("ShowSeconds");
inline constexpr auto Icon = QLatin1String("Icon");
// The language whose month name StartDate holds, and the date it named (DateLanguageValue).
inline constexpr auto StartDateLanguage = QLatin1String("StartDateLanguage");
} // namespace SettingsKey

inline constexpr std::array AllSettingsKeys = {
    SettingsKey::StartDate, SettingsKey::Signature,         SettingsKey::Filename,
    SettingsKey::ShowHours, SettingsKey::ShowMinutes,       SettingsKey::ShowSeconds,
    SettingsKey::Icon,      SettingsKey::StartDateLanguage,
};

} // namespace tarrowby
