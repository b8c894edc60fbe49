// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "user_messages.h"

namespace tarrowby {

UserMessages::UserMessages(LineOutput& err, std::function<void()> loadLanguage)
    : m_err(err)
    , m_loadLanguage(std::move(loadLanguage))
{}

void UserMessages::loadLanguage()
{
    if (m_languageLoaded)
        return;
    // Set before the loader is called, so a call made from within the loader returns at once and
    // the loader runs at most once.
    m_languageLoaded = true;
    if (m_loadLanguage)
        m_loadLanguage();
}

void UserMessages::tell(const std::function<QString()>& compose)
{
    // Before `compose` runs, so that the words it translates come from the user's language.
    loadLanguage();
    tellAsIs(compose());
}

void UserMessages::tellAsIs(const QString& line)
{
    m_err.writeText(line + u'\n');
}

} // namespace tarrowby
