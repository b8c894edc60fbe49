// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/event_record.h"

#include <QObject>

class QWidget;

namespace tarrowby {

class FileDialogs;
class MessageBoxes;
class QelFormControls;

// The signature file and icon file names are never typed: focusing either box opens its file
// dialog, whose answer goes into the box and straight into the record. The focus then moves to
// OK, so each new visit to a box opens its dialog again.
class FileChoosers : public QObject
{
    Q_OBJECT

public:
    FileChoosers(EventRecord& record, QelFormControls& controls, FileDialogs& dialogs,
                 MessageBoxes& messageBoxes, QWidget* window);

    // The Save As dialog for the signature file. The countdown goes to the new file from the next
    // tick on; the settings learn of it at the next OK.
    void chooseSignatureFile();

    // The Open dialog for the icon. Cancelling offers the built-in icon instead. The window icon
    // follows at the next OK.
    void chooseIcon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the dialog once the focus event is over: a modal dialog opened inside it would leave
    // the focus half moved.
    void openLater(void (FileChoosers::*choose)());
    void finish();

    EventRecord& m_record;
    QelFormControls& m_controls;
    FileDialogs& m_dialogs;
    MessageBoxes& m_messageBoxes;
    QWidget* m_window;
    // Set from the focus until the dialog has returned and the focus is on OK, so that the focus
    // coming back to the box as the dialog closes does not open it again.
    bool m_busy = false;
};

} // namespace tarrowby
