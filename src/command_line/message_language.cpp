// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "message_language.h"

namespace tarrowby {

MessageLanguage::MessageLanguage(int& argc, char** argv)
    : m_argc(argc)
    , m_argv(argv)
{}

void MessageLanguage::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // An application made earlier is used as it is; one made here lives in m_application as long
    // as this object, so the translations keep one.
    if (!QCoreApplication::instance())
        m_application.emplace(m_argc, m_argv);
    m_translations.emplace().installUserLanguage();
}

} // namespace tarrowby
