// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "main_window/qel_form.h"
#include "main_window/window_size_memory.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_launcher_badge.h"
#include "support/fake_message_boxes.h"
#include "support/fake_notifier.h"
#include "support/fake_tray_item.h"

#include <QMap>
#include <QTemporaryDir>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarrowby {

// A real QelForm with a clock that stands still until told, settings in a temporary folder, a
// temporary home folder (where the first run puts its signature file) and fake dialogs.
class QelFormHarness
{
    // First, so that the folders exist before anything below uses them.
    QTemporaryDir m_dir;
    QByteArray m_oldHome;

public:
    QelFormHarness();
    ~QelFormHarness();

    // The clock starts 3 ms before a whole second, so that once the clock is moved on the window's
    // timer ticks within milliseconds instead of a second.
    FakeClock clock{at(2026, 7, 5, 12, 0, 0), 997};
    FakeFileDialogs dialogs;
    FakeMessageBoxes messageBoxes;
    FakeNotifier notifier;
    FakeLauncherBadge launcherBadge;
    // The desktop's own tray item, shown: Qt's tray icon is never made.
    FakeTrayItem trayItem;
    // Kept in the temporary folder, and empty at first, as on a machine where the program has
    // never run: the first window of a harness lays its controls out to learn its size.
    WindowSizeMemory windowSizes{path(QStringLiteral("cache/window-size"))};
    // The user's language, which the window reads and writes dates in.
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    // The event's settings section; another name is a copy with settings of its own.
    QString settingsSection = QStringLiteral("tarrowby");
    int programEnded = 0;
    QList<QWidget*> aboutShownOver;

    QString path(const QString& name) const;
    QString homePath() const;
    // The folder the settings are read from and written to; tests may point it elsewhere.
    QString settingsFolder;
    QString settingsFile() const;
    void storeSettings(const QMap<QString, QString>& values) const;
    // A whole stored record: an event a day after the clock, signature "Sig" written to sig.txt
    // in the temporary folder, days only, the built-in icon; `changes` replace keys.
    QMap<QString, QString> storedRecord(const QMap<QString, QString>& changes = {}) const;
    QMap<QString, QString> storedSettings() const;
    QByteArray settingsBytes() const;

    QelForm& start();
    // A run of the program before the one a test starts, to its end: it leaves the window's size
    // for its font remembered.
    void runEarlier();
    // As restored by the user: shown, active, focus where the window put it.
    QelForm& startShown();
    QelForm& window() { return *m_window; }
    // Moves the clock on by one second and waits for the tick it brings.
    bool nextSecond();

    // Whether the window has built its controls: until then it has no child widget at all.
    bool hasControls() const;
    // The controls, built first if the window has none yet, as its first restore would.
    QLineEdit* DateField();
    QPlainTextEdit* SignatureField();
    QPlainTextEdit* SigFileField();
    QPlainTextEdit* IconFileField();
    QPushButton* IconDisplay();
    QCheckBox* check(const char* name);
    QPushButton* button(int index);
    QString statusText();

    static QString fileContents(const QString& path);
    // The same image at 32 x 32: icons are compared by what they show.
    static QImage imageOf(const QIcon& icon);
    QString writePicture(const QString& name, Qt::GlobalColor colour) const;

private:
    // The control of that name, built first if the window has not been restored yet.
    template <typename Control> Control* control(const char* name)
    {
        m_window->ensureControls();
        return m_window->findChild<Control*>(QLatin1String(name));
    }

    std::unique_ptr<QelForm> m_window;
};

} // namespace tarrowby
