#include "qel_form.h"

#include "countdown/date_functions.h"
#include "default_icon.h"
#include "file_choosers.h"
#include "load_picture.h"
#include "message_boxes.h"
#include "second_timer.h"
#include "status_line.h"
#include "tray_presence.h"
#include "unit_options.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace tarrowby {

namespace {

const QString ApplicationTitle = QStringLiteral("Tarrowby");

// Focus on the date or signature box selects its text from the start, this far at most.
constexpr int SelectionLength = 9999;

} // namespace

QelForm::QelForm(QelFormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_ticker(m_services.clock, m_writer)
    , m_store(m_services.settingsLocation, m_services.clock, m_services.locale)
    , m_controls(this)
    , m_units(new UnitOptions(m_controls.ShowHoursCheck, m_controls.ShowMinutesCheck,
                              m_controls.ShowSecondsCheck, this))
    , m_choosers(new FileChoosers(m_record, m_controls, m_services.fileDialogs,
                                  m_services.messageBoxes, this))
    , m_tray(new TrayPresence(this, TrayPresence::createIfAvailable(this)))
    , m_timer(new SecondTimer(
          m_services.clock, [this] { Tick(); }, this))
{
    setObjectName(QStringLiteral("QelForm"));
    for (std::size_t index = 0; index < m_controls.Button.size(); ++index) {
        connect(m_controls.Button[index], &QPushButton::clicked, this,
                [this, index] { buttonClicked(int(index)); });
    }
    connect(m_controls.About, &QPushButton::clicked, this, [this] {
        if (m_services.showAbout)
            m_services.showAbout(this);
    });
    m_controls.DateField->installEventFilter(this);
    m_controls.SignatureField->installEventFilter(this);
    m_controls.HiddenReset->installEventFilter(this);
    // At load the focus is on OK, so that no file dialog opens by itself.
    m_controls.Button[QelFormControls::OkIndex]->setFocus(Qt::OtherFocusReason);

    startUp();
    m_timer->start();
}

QelForm::~QelForm() = default;

void QelForm::startUp()
{
    m_record.SettingsSection = SettingsSectionFor(m_services.executablePath);
    m_store.LoadSettings(m_record);
    ApplyIcon();
    m_store.ApplyFirstRunDefaults(m_record);
    ShowRecord();
    m_units->SyncUnitOptions(m_record);
    Tick();
}

void QelForm::showMinimisedAtStart()
{
    show();
    showMinimized();
}

void QelForm::ApplyIcon()
{
    showIconFile();
    setWindowPicture();
}

void QelForm::ShowRecord()
{
    showRecordTexts();
    m_units->setStates(m_record.ShowHours, m_record.ShowMinutes, m_record.ShowSeconds);
}

void QelForm::showRecordTexts()
{
    m_controls.DateField->setText(Format(m_record.EventDate, m_services.locale));
    m_controls.SignatureField->setPlainText(m_record.SignatureText);
    m_controls.SigFileField->setPlainText(m_record.SignatureFile);
    m_controls.IconFileField->setPlainText(m_record.IconFile);
}

void QelForm::showIconFile()
{
    if (m_record.IconFile.isEmpty()) {
        m_controls.IconDisplay->setIcon(DefaultIcon());
        return;
    }
    // A file that can no longer be read leaves the picture the button has.
    if (const auto picture = LoadPicture(m_record.IconFile))
        m_controls.IconDisplay->setIcon(*picture);
}

void QelForm::Tick()
{
    if (m_ended)
        return;
    m_ticker.Tick(m_record, *this);
    showFailures();
}

void QelForm::setCountdownTitle(const QString& title)
{
    setWindowTitle(title);
    m_tray->setCountdown(title);
}

QString QelForm::countdownTitle() const
{
    return windowTitle();
}

void QelForm::setTimeDisplay(const QString& text)
{
    // Nobody sees the label of a minimised window: it takes the text when the window comes back.
    m_timeDisplay = text;
    if (!isMinimized())
        m_controls.TimeDisplay->setText(text);
}

void QelForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        m_controls.TimeDisplay->setText(m_timeDisplay);
    QWidget::changeEvent(event);
}

void QelForm::buttonClicked(int index)
{
    switch (index) {
    case QelFormControls::OkIndex:
        applyEdits();
        break;
    case QelFormControls::UndoIndex:
        undoEdits();
        break;
    case QelFormControls::ExitIndex:
        endProgram();
        break;
    default:
        break;
    }
}

void QelForm::applyEdits()
{
    // Text that is not a date leaves the date in force, which the box then shows again.
    if (const auto date = CDate(m_controls.DateField->text(), m_services.locale))
        m_record.EventDate = *date;
    m_controls.DateField->setText(Format(m_record.EventDate, m_services.locale));
    m_record.SignatureText = m_controls.SignatureField->toPlainText();
    m_record.SignatureFile = m_controls.SigFileField->toPlainText();
    m_record.IconFile = m_controls.IconFileField->toPlainText();
    setWindowPicture();
    m_units->SyncUnitOptions(m_record);
    m_store.SaveSettings(m_record);
    Tick();
    showMinimized();
}

void QelForm::undoEdits()
{
    // The controls only: no save, no tick, and the window icon stays until the next OK.
    showRecordTexts();
    showIconFile();
    m_units->setStates(m_record.ShowHours, m_record.ShowMinutes, m_record.ShowSeconds);
    m_units->SyncUnitOptions(m_record);
}

void QelForm::resetSettings()
{
    const auto answer = m_services.messageBoxes.show(
        this, ApplicationTitle, QStringLiteral("Delete all settings and quit?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // Quitting after a failed delete would let the user believe the settings were gone.
    if (!m_store.DeleteSettings(m_record)) {
        showFailures();
        return;
    }
    endProgram();
}

void QelForm::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    m_timer->stop();
    if (m_services.endProgram)
        m_services.endProgram();
}

void QelForm::setWindowPicture()
{
    setWindowIcon(m_controls.IconDisplay->icon());
    m_tray->setIcon(m_controls.IconDisplay->icon());
}

void QelForm::showFailures()
{
    m_controls.statusLine->showFailures({m_writer.failure(), m_store.failure()});
}

bool QelForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn &&
        (watched == m_controls.DateField || watched == m_controls.SignatureField)) {
        selectForEditing(watched);
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == m_controls.HiddenReset) {
        resetSettings();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QelForm::selectForEditing(QObject* field)
{
    if (field == m_controls.DateField) {
        m_controls.DateField->setSelection(
            0, qMin(int(m_controls.DateField->text().size()), SelectionLength));
        return;
    }
    QPlainTextEdit* box = m_controls.SignatureField;
    QTextCursor cursor(box->document());
    cursor.setPosition(0);
    cursor.setPosition(qMin(box->document()->characterCount() - 1, SelectionLength),
                       QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

void QelForm::keyPressEvent(QKeyEvent* event)
{
    // Keys that no control took: Enter is OK and Esc is Exit, as in a dialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_controls.Button[QelFormControls::OkIndex]->click();
            return;
        case Qt::Key_Escape:
            m_controls.Button[QelFormControls::ExitIndex]->click();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void QelForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram();
}

} // namespace tarrowby
