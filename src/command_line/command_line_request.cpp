// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "command_line_request.h"

#include "product/application_info.h"
#include "settings/settings_location.h"
#include "window_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace tarrowby {

namespace {

// The section is a file name in the settings folder: a path, or a name that is no file name,
// would point elsewhere.
bool isPlainName(const QString& name)
{
    // "holiday" passes. "", ".", "..", "a/b", "a\b" and any name holding a NUL are rejected.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

// The request is taken by value, so the program name, section and window options already filled in
// stay available for the message.
CommandLineRequest usage(CommandLineRequest request, const QString& error)
{
    request.mode = CommandMode::Usage;
    request.error = error;
    return request;
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    CommandLineRequest request;
    // An empty argument list gives an empty start name rather than failing.
    const QString started = arguments.isEmpty() ? QString() : arguments.first();
    // The section starts out equal to the program name; only --name below replaces it.
    request.programName = SettingsSectionFor(started);
    request.settingsSection = request.programName;
    // Qt's window options are taken out first, so the parser sees only split.own and does not
    // reject them as unknown. The window options are kept even when the request turns into Usage.
    const SplitArguments split = SplitWindowOptions(arguments.mid(1));
    request.windowOptions = split.window;

    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption print(QStringLiteral("print"));
    const QCommandLineOption signature(QStringLiteral("signature"));
    const QCommandLineOption watch(QStringLiteral("watch"));
    QCommandLineParser parser;
    parser.addOptions({help, version, name, print, signature, watch});
    // The parser reads the arguments after the program's name.
    if (!parser.parse(QStringList(started) + split.own))
        return usage(request, parser.errorText());
    // Only the first stray argument is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        return usage(request, QCoreApplication::translate("tarrowby::CommandLine",
                                                          "Unexpected argument '%1'.")
                                  .arg(parser.positionalArguments().first()));
    }
    // Help is checked before version, --name and the mode conflicts. So "--help --print
    // --signature" still gives Help, and "-h -v" gives Help too.
    if (parser.isSet(help)) {
        request.mode = CommandMode::Help;
        return request;
    }
    if (parser.isSet(version)) {
        request.mode = CommandMode::Version;
        return request;
    }
    if (parser.isSet(name)) {
        // Given more than once, the last one counts, as with most programs.
        const QString value = parser.value(name);
        if (!isPlainName(value)) {
            // For example, "--name a/b" stops here with the value quoted back to the user.
            return usage(request, QCoreApplication::translate(
                                      "tarrowby::CommandLine",
                                      "--name takes a plain name, without '/': '%1'.")
                                      .arg(value));
        }
        request.settingsSection = value;
    }
    if (parser.isSet(print) && parser.isSet(signature))
        return usage(request,
                     QCoreApplication::translate("tarrowby::CommandLine",
                                                 "--print and --signature cannot go together."));
    // watch is set before the mode is chosen, so a Usage request for --watch alone still has watch
    // = true.
    request.watch = parser.isSet(watch);
    if (parser.isSet(print))
        request.mode = CommandMode::Print;
    else if (parser.isSet(signature))
        request.mode = CommandMode::Signature;
    else if (request.watch)
        return usage(request,
                     QCoreApplication::translate("tarrowby::CommandLine",
                                                 "--watch goes with --print or --signature."));
    // With neither printing option, the mode stays Window.
    return request;
}

// %1 occurs several times in the text, and arg replaces every occurrence with the same program
// name.
QString HelpText(const QString& programName)
{
    //: Option names, NAME and tarrowby(1) stay as they are; keep the lines within 80 columns and
    //: the descriptions lined up.
    return QCoreApplication::translate(
               "tarrowby::CommandLine",
               "Usage: %1 [--name NAME] [Qt window options]\n"
               "       %1 [--name NAME] --print | --signature [--watch]\n"
               "\n"
               "Counts down to one event. Without --print or --signature, starts the window,\n"
               "minimised: its title is the countdown, and every second it rewrites the\n"
               "signature file.\n"
               "\n"
               "Options:\n"
               "  --name NAME   the event's name, which keeps its own settings, in place of the\n"
               "                name the program was started by (%1)\n"
               "  --print       print the countdown as the window title shows it, and exit\n"
               "  --signature   print the line the signature file holds, and exit\n"
               "  --watch       with --print or --signature: go on printing, a new line each\n"
               "                time it changes, until ended\n"
               "  -h, --help    show this help and exit\n"
               "  -v, --version show the version and exit\n"
               "\n"
               "--print and --signature only read the event's settings: they write nothing and\n"
               "need no display. Set the event in the window first.\n"
               "The window also takes Qt's own options, such as -platform, -display and -style.\n"
               "\n"
               "Exit status: 0 done, 1 no event is set for the name, 2 wrong command line.\n"
               "More in tarrowby(1).\n")
        .arg(programName);
}

QString VersionText()
{
    // The line ends with its own newline, so the caller prints it as it is.
    return QStringLiteral("tarrowby ") + ApplicationVersion() + u'\n';
}

} // namespace tarrowby
