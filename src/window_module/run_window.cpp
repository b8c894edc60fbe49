// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/show_about_dialog.h"
#include "countdown/system_clock.h"
#include "desktop/message_boxes.h"
#include "language/user_translations.h"
#include "main_window/color_scheme_palette.h"
#include "main_window/file_dialogs.h"
#include "main_window/qel_form.h"
#include "main_window/window_size_memory.h"
#include "product/application_info.h"
#include "settings/settings_location.h"
#include "single_instance/activation_mailbox.h"
#include "single_instance/single_instance_guard.h"
#include "system/standard_streams.h"
#include "system/user_messages.h"
#include "window_module/window_entry_point.h"

#ifdef TARROWBY_SESSION_BUS
#include "session_bus/desktop_notifier.h"
#include "session_bus/launcher_entry.h"
#include "status_notifier/status_notifier_item.h"
#endif

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <type_traits>

// The window module's entry point: the window, its About dialog and Qt's graphical libraries,
// loaded by the program only when the window is wanted.
extern "C" Q_DECL_EXPORT int tarrowby_run_window(int* argc, char** argv,
                                                 const tarrowby::WindowStart* start)
{
    using namespace tarrowby;
    static_assert(std::is_same_v<decltype(&tarrowby_run_window), WindowEntryPoint>);
    QApplication app(*argc, argv);
    // The name only, not the display name: Qt would add a display name to every window title,
    // and the title is the countdown alone.
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(ApplicationVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tarrowby"));
    ColorSchemePalette colorScheme;
    // Before any window exists: installing the translation also sets the layout direction the
    // translator chose, which every widget then takes from the start.
    UserTranslations translations;
    translations.installUserLanguage();
    // The window's own lines on standard error, in the language just loaded.
    StandardStreams streams(StandardStreams::ParentConsole::Leave);
    UserMessages messages(streams.err());
    if (const auto lockFile = QString::fromUtf8(start->unguardedLockFile); !lockFile.isEmpty())
        messages.tell([&] { return SingleInstanceGuard::unguardedLine(lockFile); });

    const QString settingsSection = QString::fromUtf8(start->settingsSection);
    SystemClock clock;
    QtFileDialogs fileDialogs;
    QtMessageBoxes messageBoxes;
    // In the user's cache folder (~/.cache/Tarrowby): the events under every name share it, as
    // their windows are alike.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    WindowSizeMemory windowSizes(
        cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("window-size")));
#ifdef TARROWBY_SESSION_BUS
    DesktopNotifier desktopNotifier(ApplicationTitle, QGuiApplication::desktopFileName());
    // Docks find the program's icon by its desktop entry, so the badge names the same entry.
    LauncherEntry launcherEntry(
        QStringLiteral("application://%1.desktop").arg(QGuiApplication::desktopFileName()));
    // Where the desktop's tray reads items from the bus, the countdown stands beside the icon.
    StatusNotifierItem trayItem(QDBusConnection::sessionBus(), QGuiApplication::desktopFileName(),
                                ApplicationTitle);
    Notifier* const notifier = &desktopNotifier;
    LauncherBadge* const launcherBadge = &launcherEntry;
    TrayItem* const desktopTrayItem = &trayItem;
#else
    // No session bus: the tray icon's message and tool tip stand in.
    Notifier* const notifier = nullptr;
    LauncherBadge* const launcherBadge = nullptr;
    TrayItem* const desktopTrayItem = nullptr;
#endif
    QelForm window({
        .clock = clock,
        .settingsLocation = NativeSettingsLocation(),
        .fileDialogs = fileDialogs,
        .messageBoxes = messageBoxes,
        .showAbout = &ShowAboutDialog,
        .endProgram = [] { QApplication::exit(0); },
        .settingsSection = settingsSection,
        .notifier = notifier,
        .launcherBadge = launcherBadge,
        .trayItem = desktopTrayItem,
        .windowSizes = &windowSizes,
    });
    // This copy has the event (the program claimed it before loading the window): later starts
    // of the same event ask through the mailbox for the window to come forward.
    ActivationMailbox laterStarts(QString::fromUtf8(start->requestFolder));
    if (const QString failure = laterStarts.failure(); !failure.isEmpty())
        messages.tell([&] { return failure; });
    QObject::connect(&laterStarts, &ActivationMailbox::activationRequested, &window,
                     &QelForm::bringForward);
    window.showMinimisedAtStart();
    return QApplication::exec();
}
