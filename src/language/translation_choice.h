// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace tarrowby {

// The languages the program is translated into, as its translation files name them ("de",
// "pt_BR", "zh_CN").
QStringList TranslatedLanguages();

// The translation to show for the user's languages in order of preference, as
// QLocale::uiLanguages() lists them ("de-DE", "pt-PT", "zh-Hans-CN"): the first that one of
// `translated` serves, by the same language in the same script, so that Portuguese from Portugal
// reads the Brazilian translation but Chinese in traditional characters does not get simplified
// ones. Empty for English: English before any translated language means the user would rather
// read the program's own words, and languages nobody translated fall through to it too.
QString TranslationFor(const QStringList& uiLanguages,
                       const QStringList& translated = TranslatedLanguages());

} // namespace tarrowby
