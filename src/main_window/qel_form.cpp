// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form.h"

#include "accessible_roles.h"
#include "countdown/count_badge.h"
#include "countdown/date_functions.h"
#include "countdown/second_timer.h"
#include "countdown/unit_flags.h"
#include "desktop/bring_forward.h"
#include "desktop/default_icon.h"
#include "desktop/message_boxes.h"
#include "desktop_presence.h"
#include "file_choosers.h"
#include "load_picture.h"
#include "product/application_info.h"
#include "qel_form_controls.h"
#include "status_line.h"
#include "unit_options.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarrowby {

QelForm::QelForm(QelFormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_ticker(m_services.clock, m_writer)
    , m_store(m_services.settingsLocation, m_services.clock, m_services.locale)
    , m_sizing(m_services.windowSizes)
    // The dock's number belongs to the event under the program's own name.
    , m_presence(new DesktopPresence(
          this, m_services.notifier,
          OwnsLauncherBadge(m_services.settingsSection) ? m_services.launcherBadge : nullptr,
          m_services.trayItem, [this](const QString& token) { bringForward(token); },
          [this] { endProgram(); }))
    , m_iconPicture(DefaultIcon())
    , m_timer(new SecondTimer(
          m_services.clock, [this] { Tick(); }, this))
{
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("QelForm"));
    connect(this, &QelForm::eventReached, m_presence, &DesktopPresence::askForAttention);
    startUp();
    // Now, before the first show, which is minimised and leaves the size to the window manager.
    resize(m_sizing.beforeControls(*this, failures()));
    m_timer->start();
}

QelForm::~QelForm()
{
    // The choosers watch the controls through the names in m_controls, which go before the
    // controls themselves do.
    delete m_choosers;
}

void QelForm::startUp()
{
    m_record.SettingsSection = m_services.settingsSection;
    m_store.LoadSettings(m_record);
    ApplyIcon();
    m_store.ApplyFirstRunDefaults(m_record);
    ShowRecord();
    SyncUnitOptions();
    m_arrival.reset(m_record.EventDate);
    Tick();
}

QStringList QelForm::failures() const
{
    return {CountdownTicker::unreadDateNotice(m_record),
            CountdownTicker::unreadFileNotice(m_record), m_writer.failure(), m_store.failure()};
}

void QelForm::showMinimisedAtStart()
{
    // With no child widgets yet, the minimised state set before the first show reaches the
    // window manager as the window's initial state, so it is never mapped in the normal state.
    showMinimized();
}

void QelForm::setVisible(bool visible)
{
    if (visible && !isMinimized())
        ensureControls();
    QWidget::setVisible(visible);
}

void QelForm::ensureControls()
{
    if (m_controls)
        return;
    createControls();
    // Built as the window comes back from the task bar, the controls must be shown by hand, and
    // every one shown, the status line too, would resize the window on its own: the layout waits
    // until all are there, so that the window takes its fixed size once, before it is painted.
    const bool shownNow = isVisible();
    if (shownNow)
        layout()->setEnabled(false);
    connectControls();
    m_controls->IconDisplay->setIcon(m_iconPicture);
    ShowRecord();
    SyncUnitOptions();
    m_controls->TimeDisplay->setText(m_timeDisplay);
    showFailures();
    if (shownNow)
        showCreatedControls();
    else
        layout()->activate();
    // The focus starts on OK, so that no file dialog opens by itself.
    m_controls->Button[QelFormControls::OkIndex]->setFocus(Qt::OtherFocusReason);
    m_sizing.remember(*this, failures());
}

void QelForm::createControls()
{
    m_controls = std::make_unique<QelFormControls>(this);
    m_units = new UnitOptions(m_controls->ShowHoursCheck, m_controls->ShowMinutesCheck,
                              m_controls->ShowSecondsCheck, this);
    m_choosers = new FileChoosers(m_record, *m_controls, m_services.fileDialogs,
                                  m_services.messageBoxes, this);
}

void QelForm::connectControls()
{
    for (std::size_t index = 0; index < m_controls->Button.size(); ++index) {
        connect(m_controls->Button[index], &QPushButton::clicked, this,
                [this, index] { buttonClicked(int(index)); });
    }
    connect(m_controls->About, &QPushButton::clicked, this, [this] {
        if (m_services.showAbout)
            m_services.showAbout(this);
    });
    m_controls->DateField->installEventFilter(this);
    m_controls->SignatureField->installEventFilter(this);
    m_controls->HiddenReset->installEventFilter(this);
}

void QelForm::showCreatedControls()
{
    // Rather than later from the event queue, as a layout would show them.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
    layout()->setEnabled(true);
    layout()->activate();
}

void QelForm::ApplyIcon()
{
    showIconFile();
    setWindowPicture();
}

void QelForm::ShowRecord()
{
    // Without controls there is nothing to show: they take the record when they are built.
    if (!m_controls)
        return;
    m_controls->showRecordTexts(m_record, m_services.locale);
    m_units->setStates(m_record.ShowHours, m_record.ShowMinutes, m_record.ShowSeconds);
}

void QelForm::SyncUnitOptions()
{
    if (m_controls)
        m_units->SyncUnitOptions(m_record);
    else
        SyncUnitFlags(m_record);
}

void QelForm::showIconFile()
{
    if (m_record.IconFile.isEmpty()) {
        setIconPicture(DefaultIcon());
        return;
    }
    // A file that can no longer be read leaves the picture the button has.
    if (const auto picture = LoadPicture(m_record.IconFile))
        setIconPicture(*picture);
}

void QelForm::setIconPicture(const QIcon& picture)
{
    if (m_controls)
        m_controls->IconDisplay->setIcon(picture);
    else
        m_iconPicture = picture;
}

QIcon QelForm::iconPicture() const
{
    return m_controls ? m_controls->IconDisplay->icon() : m_iconPicture;
}

void QelForm::Tick()
{
    if (m_ended)
        return;
    const DateValue now = m_ticker.Tick(m_record, *this);
    showFailures();
    m_presence->showCountBadge(CountBadgeFor(m_record));
    if (m_arrival.reached(now))
        announceArrival();
}

void QelForm::announceArrival()
{
    // The event as the date box shows it, and by name when the program runs under another
    // name than its own.
    const QString name = m_record.SettingsSection;
    const QString summary = name == DefaultSettingsSection()
                                ? tr("The event is here!")
                                : tr("%1: the event is here!").arg(name);
    m_presence->announce(summary, Format(m_record.EventDate, m_services.locale));
    emit eventReached();
}

void QelForm::setCountdownTitle(const QString& title)
{
    setWindowTitle(title);
    m_presence->setCountdown(title);
}

QString QelForm::countdownTitle() const
{
    return windowTitle();
}

void QelForm::setTimeDisplay(const QString& text)
{
    m_timeDisplay = text;
    if (m_controls && !isMinimized())
        m_controls->TimeDisplay->setText(text);
}

void QelForm::changeEvent(QEvent* event)
{
    // Restored from the task bar for the first time: the controls are built before the window
    // is painted. And the label takes the countdown it missed while minimised.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        if (isVisible())
            ensureControls();
        if (m_controls)
            m_controls->TimeDisplay->setText(m_timeDisplay);
    }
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
    ensureControls();
    // Text that is not a date leaves the date in force, which the box then shows again.
    if (const auto date = CDate(m_controls->DateField->text(), m_services.locale)) {
        // A new date is a new event, announced when it comes; the same date applied again
        // changes nothing.
        if (*date != m_record.EventDate || m_record.UnreadDate)
            m_arrival.reset(*date);
        m_record.EventDate = *date;
        m_record.UnreadDate.reset();
    }
    m_controls->showDate(m_record, m_services.locale);
    m_controls->takeTexts(m_record);
    // A name given now replaces the stored one that could not be read, for good.
    if (!m_record.SignatureFile.isEmpty())
        m_record.SignatureFileUnread = false;
    setWindowPicture();
    m_units->SyncUnitOptions(m_record);
    m_store.SaveSettings(m_record);
    Tick();
    showMinimized();
}

void QelForm::bringForward(const QString& activationToken)
{
    BringForward(*this, activationToken);
}

void QelForm::undoEdits()
{
    // The controls only: no save, no tick, and the window icon stays until the next OK.
    ensureControls();
    m_controls->showRecordTexts(m_record, m_services.locale);
    showIconFile();
    m_units->setStates(m_record.ShowHours, m_record.ShowMinutes, m_record.ShowSeconds);
    m_units->SyncUnitOptions(m_record);
}

void QelForm::resetSettings()
{
    const auto answer = m_services.messageBoxes.show(this, QString(ApplicationTitle),
                                                     tr("Delete all settings and quit?"),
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
    const QIcon picture = iconPicture();
    setWindowIcon(picture);
    m_presence->setIcon(picture);
}

void QelForm::showFailures()
{
    // The failures are kept where they arise; the status line, once built, shows them as they are.
    if (m_controls)
        m_controls->statusLine->showFailures(failures());
}

bool QelForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_controls) {
        if (event->type() == QEvent::FocusIn)
            m_controls->selectForEditing(watched);
        else if (event->type() == QEvent::MouseButtonDblClick &&
                 watched == m_controls->HiddenReset) {
            resetSettings();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QelForm::keyPressEvent(QKeyEvent* event)
{
    // Keys that no control took: Enter is OK and Esc is Exit, as in a dialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ensureControls();
            m_controls->Button[QelFormControls::OkIndex]->click();
            return;
        case Qt::Key_Escape:
            ensureControls();
            m_controls->Button[QelFormControls::ExitIndex]->click();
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
