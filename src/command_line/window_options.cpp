// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "window_options.h"

#include <QLatin1String>

#include <algorithm>
#include <array>

namespace tarrowby {

namespace {

// The options QGuiApplication, QApplication and the X11 platform plug-in take from the command
// line, as Qt 6 documents them. "-name" is left out: Qt's X11 resource name would clash with the
// program's own --name.
constexpr std::array ValueOptions = {
    QLatin1String("platform"),        QLatin1String("platformpluginpath"),
    QLatin1String("platformtheme"),   QLatin1String("plugin"),
    QLatin1String("qwindowgeometry"), QLatin1String("qwindowicon"),
    QLatin1String("qwindowtitle"),    QLatin1String("session"),
    QLatin1String("display"),         QLatin1String("geometry"),
    QLatin1String("style"),           QLatin1String("stylesheet"),
    QLatin1String("qmljsdebugger"),   QLatin1String("dialogs"),
    QLatin1String("fontengine"),      QLatin1String("visual"),
};

constexpr std::array FlagOptions = {
    QLatin1String("reverse"), QLatin1String("widgetcount"), QLatin1String("sync"),
    QLatin1String("nograb"),  QLatin1String("dograb"),
};

template <std::size_t N> bool contains(const std::array<QLatin1String, N>& names, QStringView name)
{
    return std::any_of(names.begin(), names.end(),
                       [name](QLatin1String known) { return name == known; });
}

// The option's name without its one or two dashes, or an empty view for anything else.
QStringView optionName(const QString& argument)
{
    QStringView name(argument);
    if (!name.startsWith(u'-'))
        return {};
    name = name.sliced(1);
    if (name.startsWith(u'-'))
        name = name.sliced(1);
    return name;
}

} // namespace

SplitArguments SplitWindowOptions(const QStringList& arguments)
{
    SplitArguments split;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        if (argument == QLatin1String("--")) {
            split.own += arguments.mid(index);
            break;
        }
        const QStringView name = optionName(argument);
        const qsizetype equals = name.indexOf(u'=');
        if (equals > 0 && contains(ValueOptions, name.first(equals))) {
            split.window += argument;
        } else if (contains(FlagOptions, name)) {
            split.window += argument;
        } else if (contains(ValueOptions, name) && index + 1 < arguments.size()) {
            split.window += argument;
            split.window += arguments.at(++index);
        } else {
            split.own += argument;
        }
    }
    return split;
}

} // namespace tarrowby
