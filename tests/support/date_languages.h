// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

namespace tarrowby {

// Languages a stored event date may have been written in: the program's twelve translations,
// English, and some whose month names are of other scripts or forms (Greek, Turkish).
inline const QStringList DateSavingLanguages = {
    QStringLiteral("C"),     QStringLiteral("ar_EG"), QStringLiteral("de_DE"),
    QStringLiteral("el_GR"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
    QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("nl_NL"),
    QStringLiteral("pl_PL"), QStringLiteral("pt_BR"), QStringLiteral("ru_RU"),
    QStringLiteral("tr_TR"), QStringLiteral("uk_UA"), QStringLiteral("zh_CN"),
};

// Languages it may be read back in: no language at all (cron, LC_ALL=C), English, and three
// whose month names differ from most of the above.
inline const QStringList DateReadingLanguages = {
    QStringLiteral("C"),     QStringLiteral("en_US"), QStringLiteral("de_DE"),
    QStringLiteral("ja_JP"), QStringLiteral("pt_BR"),
};

} // namespace tarrowby
