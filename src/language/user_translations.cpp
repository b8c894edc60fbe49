// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "user_translations.h"

#include "translation_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace tarrowby {

namespace {

// Qt lays a window out right to left when the translation in use says so under this key. Ours
// says it too (Arabic: "RTL"), so the window is mirrored even without Qt's own translation.
struct Marked
{
    const char* source;
    const char* comment;
};
[[maybe_unused]] constexpr Marked LayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

bool loadFrom(QTranslator& translator, const QString& fileName, const QStringList& folders)
{
    // Only the exact file: QTranslator would go on to shorter names ("tarrowby.qm", and then
    // "tarrowby", which in the build tree is the program itself).
    for (const QString& folder : folders) {
        if (QFileInfo::exists(QDir(folder).filePath(fileName + QLatin1String(".qm"))))
            return translator.load(fileName, folder);
    }
    return false;
}

} // namespace

bool UserTranslations::install(const QString& language, const QStringList& ownFolders,
                               const QStringList& qtFolders)
{
    if (language.isEmpty())
        return false;
    if (!loadFrom(m_own, QLatin1String("tarrowby_") + language, ownFolders))
        return false;
    // Qt's before ours, so that a string of ours wins over Qt's where both have it: the last one
    // installed is asked first.
    if (loadFrom(m_qt, QLatin1String("qtbase_") + language, qtFolders))
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_own);
    return true;
}

bool UserTranslations::installUserLanguage()
{
    const QString language = TranslationFor(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return false;
    const QString programFolder = QCoreApplication::applicationDirPath();
    return install(language, ownFolders(programFolder), qtFolders(programFolder));
}

QStringList UserTranslations::ownFolders(const QString& programFolder)
{
    const QDir folder(programFolder);
    return {
        folder.filePath(QStringLiteral("translations")),
        QDir::cleanPath(folder.filePath(QStringLiteral(TARROWBY_TRANSLATIONS_RELATIVE_DIR))),
        QStringLiteral(TARROWBY_TRANSLATIONS_INSTALL_DIR),
    };
}

QStringList UserTranslations::qtFolders(const QString& programFolder)
{
    return {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(programFolder).filePath(QStringLiteral("translations")),
    };
}

} // namespace tarrowby
