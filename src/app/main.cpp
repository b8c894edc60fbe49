// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/show_about_dialog.h"
#include "countdown/system_clock.h"
#include "desktop/message_boxes.h"
#include "main_window/file_dialogs.h"
#include "main_window/qel_form.h"
#include "product/application_info.h"
#include "settings/settings_location.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    using namespace tarrowby;
    QApplication app(argc, argv);
    // The name only, not the display name: Qt would add a display name to every window title,
    // and the title is the countdown alone.
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(ApplicationVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tarrowby"));

    SystemClock clock;
    QtFileDialogs fileDialogs;
    QtMessageBoxes messageBoxes;
    // The name the program was started by, links not followed: a link under another name keeps
    // an event of its own.
    const QStringList arguments = QApplication::arguments();
    QelForm window({
        .clock = clock,
        .settingsLocation = NativeSettingsLocation(),
        .fileDialogs = fileDialogs,
        .messageBoxes = messageBoxes,
        .showAbout = &ShowAboutDialog,
        .endProgram = [] { QApplication::exit(0); },
        .executablePath = arguments.isEmpty() ? QString() : arguments.first(),
    });
    window.showMinimisedAtStart();
    return app.exec();
}
