// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_choosers.h"

#include "desktop/default_icon.h"
#include "desktop/message_boxes.h"
#include "file_dialogs.h"
#include "load_picture.h"
#include "qel_form_controls.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace tarrowby {

// Parented to the window. The filters watch the two file-name boxes, and a click on the picture
// button only focuses the icon box, so it opens the dialog by the same focus path.
FileChoosers::FileChoosers(EventRecord& record, QelFormControls& controls, FileDialogs& dialogs,
                           MessageBoxes& messageBoxes, QWidget* window)
    : QObject(window)
    , m_record(record)
    , m_controls(controls)
    , m_dialogs(dialogs)
    , m_messageBoxes(messageBoxes)
    , m_window(window)
{
    m_controls.SigFileField->installEventFilter(this);
    m_controls.IconFileField->installEventFilter(this);
    connect(m_controls.IconDisplay, &QPushButton::clicked, this,
            [this] { m_controls.IconFileField->setFocus(Qt::OtherFocusReason); });
}

bool FileChoosers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_controls.SigFileField)
            openLater(&FileChoosers::chooseSignatureFile);
        else if (watched == m_controls.IconFileField)
            openLater(&FileChoosers::chooseIcon);
    }
    // The event is always passed on, so the box still takes its focus; the dialog only follows it
    // through the queued call.
    return QObject::eventFilter(watched, event);
}

void FileChoosers::openLater(void (FileChoosers::*choose)())
{
    // Drops a second FocusIn while a dialog is queued or open, such as the box getting the focus
    // back as the dialog closes.
    if (m_busy)
        return;
    m_busy = true;
    // A zero delay runs the chooser after the focus event has returned; with this object as
    // context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, choose);
}

void FileChoosers::chooseSignatureFile()
{
    // Set again for calls that skip openLater, so the focus changes the modal dialog causes queue
    // no second dialog.
    m_busy = true;
    const QString chosen = m_dialogs.chooseSignatureFile(m_window, m_record.SignatureFile);
    // A cancelled dialog leaves the name it was given.
    if (!chosen.isEmpty())
        m_record.SignatureFile = chosen;
    // The box always shows the record's name, so after a cancel it shows the old name again.
    m_controls.SigFileField->setPlainText(m_record.SignatureFile);
    finish();
}

void FileChoosers::chooseIcon()
{
    m_busy = true;
    const QString chosen =
        m_dialogs.chooseIconFile(m_window, m_controls.IconFileField->toPlainText());
    // An empty answer means cancelled. Yes clears the file name and shows the built-in picture; No
    // keeps both the name and the picture.
    if (chosen.isEmpty()) {
        const auto answer =
            m_messageBoxes.show(m_window, tr("Choose Icon"), tr("Use Default Icon?"),
                                QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            m_record.IconFile.clear();
            m_controls.IconDisplay->setIcon(DefaultIcon());
        }
    } else {
        // A file that holds no picture still becomes the icon file; the button keeps its picture.
        m_record.IconFile = chosen;
        if (const auto picture = LoadPicture(chosen))
            m_controls.IconDisplay->setIcon(*picture);
    }
    m_controls.IconFileField->setPlainText(m_record.IconFile);
    finish();
}

void FileChoosers::finish()
{
    // The focus goes to OK while m_busy is still set, so a FocusIn on a box arriving meanwhile
    // opens nothing; only then can a new visit open the dialog.
    m_controls.Button[QelFormControls::OkIndex]->setFocus(Qt::OtherFocusReason);
    m_busy = false;
}

} // namespace tarrowby
