// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tarrowby {

// The program's translation and Qt's own (the buttons of message boxes and file dialogs, the
// command line parser's errors) for one language, installed into the running application for as
// long as this object lives. Only the files of that language are read.
class UserTranslations
{
public:
    // Installs the translation into `language` ("de", "pt_BR"; see TranslationFor), taking the
    // program's file from the first of `ownFolders` that has it and Qt's from the first of
    // `qtFolders`. Returns whether the program's own was found: without it the program stays in
    // English, and so do Qt's strings, so that a window never speaks two languages.
    bool install(const QString& language, const QStringList& ownFolders,
                 const QStringList& qtFolders);

    // The same for the language the user's session asks for, from the folders the program's
    // files are installed in. Needs the application object.
    bool installUserLanguage();

    // Where the program's translations are, for a program in `programFolder`: beside it (on
    // Windows, and in the build tree), then in the data folder of its installation.
    static QStringList ownFolders(const QString& programFolder);
    // Where Qt's are: Qt's own translations folder, then beside the program (on Windows).
    static QStringList qtFolders(const QString& programFolder);

private:
    QTranslator m_own;
    QTranslator m_qt;
};

} // namespace tarrowby
