// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "line_output.h"

#include <QString>

#include <functional>

namespace tarrowby {

// The lines the program tells the person who started it, on standard error and in their
// language: what is wrong with the command line, why the window cannot start, that the event is
// already being counted down. Every such line goes through here, so each is put together after
// the user's translation is loaded, and written whole, the console's way on Windows (as UTF-16,
// so that every letter shows whatever the console's code page).
class UserMessages
{
public:
    // `loadLanguage` installs the user's translation. It runs once, before the first line is put
    // together, so that a run with nothing to say never reads a translation.
    explicit UserMessages(LineOutput& err, std::function<void()> loadLanguage = {});

    // Loads the user's language, if that has not happened yet: for texts that are translated
    // without being told here (--help).
    void loadLanguage();

    // Loads the user's language, then writes the line that `compose` puts together and a line
    // break. There is nowhere left to report a failed write, so none is.
    void tell(const std::function<QString()>& compose);

    // Writes `line` as it is, in whatever language it was put together. For a start that goes on
    // to open the window, whose graphical application cannot share the one a translation needs.
    void tellAsIs(const QString& line);

private:
    LineOutput& m_err;
    std::function<void()> m_loadLanguage;
    bool m_languageLoaded = false;
};

} // namespace tarrowby
