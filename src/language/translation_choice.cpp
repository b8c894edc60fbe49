// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "translation_choice.h"

#include <QLocale>

namespace tarrowby {

namespace {

bool isEnglish(const QString& uiLanguage, const QLocale& locale)
{
    // QLocale reads a name it does not know as "C" too; only "C" itself means the plain locale.
    if (locale.language() == QLocale::C)
        return uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX");
    return locale.language() == QLocale::English;
}

} // namespace

QStringList TranslatedLanguages()
{
    return QString::fromLatin1(TARROWBY_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QString TranslationFor(const QStringList& uiLanguages, const QStringList& translated)
{
    for (const QString& uiLanguage : uiLanguages) {
        const QLocale wanted(uiLanguage);
        if (isEnglish(uiLanguage, wanted))
            return QString();
        if (wanted.language() == QLocale::C)
            continue;
        // The translation for the very country first, where there are several.
        QString sameScript;
        for (const QString& language : translated) {
            const QLocale offered(language);
            if (offered.language() != wanted.language() || offered.script() != wanted.script())
                continue;
            if (offered.territory() == wanted.territory())
                return language;
            if (sameScript.isEmpty())
                sameScript = language;
        }
        if (!sameScript.isEmpty())
            return sameScript;
    }
    return QString();
}

} // namespace tarrowby
