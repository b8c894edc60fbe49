#pragma once

#include "countdown/countdown_display.h"
#include "countdown/countdown_ticker.h"
#include "countdown/event_record.h"
#include "countdown/signature_file_writer.h"
#include "qel_form_controls.h"
#include "settings/settings_location.h"
#include "settings/settings_store.h"

#include <QLocale>
#include <QWidget>

#include <functional>

namespace tarrowby {

class FileChoosers;
class FileDialogs;
class MessageBoxes;
class SecondTimer;
class TrayPresence;
class UnitOptions;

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
    // The name the program was started by; each name keeps settings of its own.
    QString executablePath;
    QLocale locale = QLocale::system();
};

// The program's main window. Its title is the countdown; it owns the one EventRecord, loads it at
// construction, ticks once a second and holds the controls through which the user edits it.
class QelForm : public QWidget, public CountdownDisplay
{
public:
    explicit QelForm(QelFormServices services, QWidget* parent = nullptr);
    ~QelForm() override;

    // Shows the window minimised. It is shown and minimised at once, before any event is handled:
    // a window minimised before it was ever shown can be mapped in the normal state under X11,
    // and one minimised on a later pass of the event loop is painted once for nothing.
    void showMinimisedAtStart();

    void setCountdownTitle(const QString& title) override;
    QString countdownTitle() const override;
    void setTimeDisplay(const QString& text) override;

    // OK (0), Undo (1) and Exit (2); other indexes do nothing.
    void buttonClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    void ApplyIcon();
    void ShowRecord();
    void showRecordTexts();
    void showIconFile();
    void Tick();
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
    SettingsStore m_store;
    QelFormControls m_controls;
    UnitOptions* m_units;
    FileChoosers* m_choosers;
    TrayPresence* m_tray;
    SecondTimer* m_timer;
    QString m_timeDisplay;
    bool m_ended = false;
};

} // namespace tarrowby
