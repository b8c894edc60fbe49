// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "window_launcher.h"

#include "exit_status.h"
#include "window_module/window_entry_point.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <vector>

namespace tarrowby {

WindowLauncher::WindowLauncher(QString executableFolder, UserMessages& messages)
    : m_folder(std::move(executableFolder))
    , m_messages(messages)
{}

QStringList WindowLauncher::candidates() const
{
    const QString file = QStringLiteral(TARROWBY_WINDOW_MODULE_FILE);
    const QDir folder(m_folder);
    // The build-tree layout first, then the program's own folder; cleanPath folds the relative
    // part, such as "..", into a plain path.
    QStringList candidates{
        QDir::cleanPath(folder.filePath(QStringLiteral(TARROWBY_WINDOW_MODULE_RELATIVE_DIR)) +
                        u'/' + file),
        folder.filePath(file),
    };
    // An empty install folder from the build adds no third place to look.
    if (const auto installed = QStringLiteral(TARROWBY_WINDOW_MODULE_INSTALL_DIR);
        !installed.isEmpty())
        candidates += QDir(installed).filePath(file);
    return candidates;
}

int WindowLauncher::run(const QByteArray& programName, const CommandLineRequest& request,
                        const Guard& guard) const
{
    QStringList failures;
    for (const QString& path : candidates()) {
        // A missing file adds no failure; only a file that exists but cannot be loaded or lacks
        // the entry point adds its error string.
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        const auto entry = WindowEntryPoint(module.resolve(WindowEntryPointName));
        if (!entry) {
            failures += module.errorString() + u'.';
            continue;
        }
        // Qt keeps pointers into argv for the life of the application.
        std::vector<QByteArray> arguments{programName};
        for (const QString& option : request.windowOptions)
            arguments.push_back(option.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        // argv[argc] is null, as for a main function's argv.
        argv.push_back(nullptr);
        // Passed by pointer, so the window's application can take out the options it uses.
        int argc = int(arguments.size());
        // The UTF-8 copies stay in scope for the whole call, so the pointers in `start` stay
        // valid.
        const QByteArray settingsSection = request.settingsSection.toUtf8();
        const QByteArray folder = guard.requestFolder.toUtf8();
        const QByteArray lockFile = guard.unguardedLockFile.toUtf8();
        const WindowStart start{.settingsSection = settingsSection.constData(),
                                .requestFolder = folder.constData(),
                                .unguardedLockFile = lockFile.constData()};
        // The first module that loads decides the result; later candidates are not tried, even if
        // the window fails.
        return entry(&argc, argv.data(), &start);
    }
    m_messages.tell([&] {
        // With no failures none of the files existed, so the message lists every place searched;
        // otherwise it joins each loader's error.
        return failures.isEmpty()
                   ? QCoreApplication::translate("tarrowby::CommandLine",
                                                 "%1: cannot start the window. It is not in %2.")
                         .arg(request.programName, candidates().join(QLatin1String(", ")))
                   : QCoreApplication::translate("tarrowby::CommandLine",
                                                 "%1: cannot start the window. %2")
                         .arg(request.programName, failures.join(u' '));
    });
    return ExitStatus::Failure;
}

} // namespace tarrowby
