// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "language/user_translations.h"

#include <QCoreApplication>

#include <optional>

namespace tarrowby {

// The user's language for the command line's help and error messages, loaded the first time it
// is asked for: a --print or --signature that has nothing to complain of never reads a
// translation. Qt's translations (the option parser's errors among them) need an application
// object, so one is made here where the program has none yet.
class MessageLanguage
{
public:
    // `argc` and `argv` must outlive this object, as they must any application's.
    MessageLanguage(int& argc, char** argv);

    void load();

private:
    int& m_argc;
    char** m_argv;
    bool m_loaded = false;
    std::optional<QCoreApplication> m_application;
    std::optional<UserTranslations> m_translations;
};

} // namespace tarrowby
