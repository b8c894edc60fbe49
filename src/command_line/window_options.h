// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

namespace tarrowby {

// The command line taken apart into the options that Qt's window classes read for themselves
// (-platform, -display, -style and friends, with one dash or two, as Qt accepts them) and the
// program's own arguments. The first go to the window untouched; the program's parser never sees
// them, so they are neither unknown options nor mistaken for a cluster of one-letter ones.
struct SplitArguments
{
    QStringList own;    // the program's own arguments, in order
    QStringList window; // Qt's options with their values, in order
};

// `arguments` without the program's name. A Qt option that wants a value takes the next
// argument, whatever it is; at the very end it has none, and goes on to the program's own parser,
// which reports it as unknown. "--" ends the options: everything after it is the program's own.
SplitArguments SplitWindowOptions(const QStringList& arguments);

} // namespace tarrowby
