// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/countdown_display.h"
#include "countdown/countdown_ticker.h"
#include "countdown/event_arrival.h"
#include "countdown/event_record.h"
#include "countdown/signature_file_writer.h"
#include "settings/settings_location.h"
#include "settings/settings_store.h"
#include "window_sizing.h"

#include <QIcon>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <memory>

namespace tarrowby {

class DesktopPresence;
class FileChoosers;
class FileDialogs;
class LauncherBadge;
class MessageBoxes;
class Notifier;
class QelFormControls;
class SecondTimer;
class TrayItem;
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
    // The desktop's own tray item, which shows the countdown beside its icon; null: Qt's tray
    // icon alone.
    TrayItem* trayItem = nullptr;
    // The window's size from earlier runs; null: measured on every run.
    WindowSizeMemory* windowSizes = nullptr;
};

// The program's main window. Its title is the countdown; it owns the one EventRecord, loads it at
// construction, ticks once a second and holds the controls through which the user edits it.
// Most runs stay minimised from start to end, so the controls, and with them the fonts and text
// layout, are built only when the window is first shown in the normal state; the window takes
// their size before it is first shown (WindowSizing). What shows of the countdown beyond the
// window (tray, dock, notification) is its DesktopPresence.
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
    // another start of the same event, and for a click on the tray item or its menu, with the
    // token the desktop gave for that start or click, if any (see BringForward()).
    void bringForward(const QString& activationToken = {});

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
    QStringList failures() const;
    void createControls();
    void connectControls();
    void showCreatedControls();
    void ApplyIcon();
    void ShowRecord();
    void SyncUnitOptions();
    void showIconFile();
    void setIconPicture(const QIcon& picture);
    QIcon iconPicture() const;
    void Tick();
    void announceArrival();
    void applyEdits();
    void undoEdits();
    void resetSettings();
    void endProgram();
    void setWindowPicture();
    void showFailures();

    QelFormServices m_services;
    EventRecord m_record;
    SignatureFileWriter m_writer;
    CountdownTicker m_ticker;
    EventArrival m_arrival;
    SettingsStore m_store;
    WindowSizing m_sizing;
    DesktopPresence* m_presence;
    // Null until the window is first shown in the normal state.
    std::unique_ptr<QelFormControls> m_controls;
    UnitOptions* m_units = nullptr;
    FileChoosers* m_choosers = nullptr;
    // The icon button's picture while there is no button; once it exists, the button holds it.
    QIcon m_iconPicture;
    // The countdown label's text. Nobody sees the label of a minimised window: it takes the text
    // when the window comes back.
    QString m_timeDisplay;
    SecondTimer* m_timer;
    bool m_ended = false;
};

} // namespace tarrowby
