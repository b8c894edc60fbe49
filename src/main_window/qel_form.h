// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/count_badge.h"
#include "countdown/countdown_display.h"
#include "countdown/countdown_ticker.h"
#include "countdown/event_arrival.h"
#include "countdown/event_record.h"
#include "countdown/signature_file_writer.h"
#include "settings/settings_location.h"
#include "settings/settings_store.h"

#include <QIcon>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace tarrowby {

class FileChoosers;
class FileDialogs;
class LauncherBadge;
class MessageBoxes;
class Notifier;
class QelFormControls;
class SecondTimer;
class TrayPresence;
class UnitOptions;
class WindowSizeMemory;

// What the main window is given to work with: the program passes the real clock, store and
// dialogs; tests pass fakes.
struct QelFormServices
{
    const Clock& clock;
    SettingsLocation settingsLocation;
    FileDialogs& fileDialogs;
    MessageBoxes& messageBoxes;
    // Shows the About dialog modally over the window.
    std::function<void(QWidget* parent)> showAbout;
    // Ends the program at once: no save, no further tick.
    std::function<void()> endProgram;
    // The event's settings section: the name the program was started by, or --name. Each name
    // keeps settings of its own.
    QString settingsSection;
    QLocale locale = QLocale::system();
    // Announces the event when the countdown reaches it; null: the tray icon's message alone.
    Notifier* notifier = nullptr;
    // The days on the dock or task bar icon; null where there is nowhere to put them.
    LauncherBadge* launcherBadge = nullptr;
    // The window's size from earlier runs; null: measured on every run.
    WindowSizeMemory* windowSizes = nullptr;
};

// The program's main window. Its title is the countdown; it owns the one EventRecord, loads it at
// construction, ticks once a second and holds the controls through which the user edits it.
// Most runs stay minimised from start to end, so the controls, and with them the fonts and text
// layout, are built only when the window is first shown in the normal state. The window manager
// restores a window at the size it has, though, so the window takes the size of its controls
// before it is first shown: remembered from an earlier run with the same font, style, resolution
// and language; else laid out once at the end of the start, after the first signature file.
class QelForm : public QWidget, public CountdownDisplay
{
    Q_OBJECT

public:
    explicit QelForm(QelFormServices services, QWidget* parent = nullptr);
    ~QelForm() override;

    // Shows the window minimised, mapped as an icon from the start: never painted, and with no
    // controls until it is restored.
    void showMinimisedAtStart();

    // Builds the controls if they are not there yet, showing the record. Showing the window in
    // the normal state does it by itself.
    void ensureControls();

    void setVisible(bool visible) override;

    void setCountdownTitle(const QString& title) override;
    QString countdownTitle() const override;
    void setTimeDisplay(const QString& text) override;

    // OK (0), Undo (1) and Exit (2); other indexes do nothing.
    void buttonClicked(int index);

    // Restores, raises and activates the window, as a click on its task bar button would: for
    // another start of the same event and for a click on the tray icon.
    void bringForward();

signals:
    // The countdown has just reached the event: once per event date and running copy, never at
    // start for an event already past. The window has sent its notification by then; anything
    // else that marks the moment attaches here.
    void eventReached();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    QSize sizeBeforeControls();
    QSize laidOutSize() const;
    bool hasFailures() const;
    void rememberSize();
    void createControls();
    void connectControls();
    void showCreatedControls();
    void ApplyIcon();
    void ShowRecord();
    void SyncUnitOptions();
    void showRecordTexts();
    void showIconFile();
    void setIconPicture(const QIcon& picture);
    QIcon iconPicture() const;
    void Tick();
    void announceArrival();
    void showCountBadge();
    // When the event is reached: the dock icon asks for attention, and the window demands it
    // from the task bar, until the user restores the window.
    void askForAttention();
    void applyEdits();
    void undoEdits();
    void resetSettings();
    void endProgram();
    void setWindowPicture();
    void showFailures();
    void selectForEditing(QObject* field);

    QelFormServices m_services;
    EventRecord m_record;
    SignatureFileWriter m_writer;
    CountdownTicker m_ticker;
    EventArrival m_arrival;
    SettingsStore m_store;
    // Null until the window is first shown in the normal state.
    std::unique_ptr<QelFormControls> m_controls;
    UnitOptions* m_units = nullptr;
    FileChoosers* m_choosers = nullptr;
    // The icon button's picture while there is no button; once it exists, the button holds it.
    QIcon m_iconPicture;
    TrayPresence* m_tray;
    // Null for a copy under another name: the dock's number belongs to the program's own name.
    LauncherBadge* m_launcherBadge = nullptr;
    // What the badges show; empty until the first tick.
    std::optional<CountBadge> m_countBadge;
    SecondTimer* m_timer;
    QString m_timeDisplay;
    bool m_ended = false;
};

} // namespace tarrowby
