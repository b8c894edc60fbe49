// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form.h"

#include "countdown/date_functions.h"
#include "countdown/launcher_badge.h"
#include "countdown/notifier.h"
#include "countdown/second_timer.h"
#include "countdown/unit_flags.h"
#include "desktop/default_icon.h"
#include "desktop/message_boxes.h"
#include "file_choosers.h"
#include "load_picture.h"
#include "product/application_info.h"
#include "qel_form_controls.h"
#include "status_line.h"
#include "tray_presence.h"
#include "unit_options.h"
#include "window_size_memory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTextCursor>

namespace tarrowby {

namespace {

// Focus on the date or signature box selects its text from the start, this far at most.
constexpr int SelectionLength = 9999;

// Where fontconfig, on Linux and the other Unix desktops, keeps its configuration and its caches:
// installing or removing a typeface, or choosing another one as the default, changes one of them,
// and may change which typeface the window's font turns out to be.
QStringList fontSetupPlaces()
{
    return {
        QStringLiteral("/etc/fonts/conf.d"),
        QStringLiteral("/var/cache/fontconfig"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("fontconfig")),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
            .filePath(QStringLiteral("fontconfig")),
    };
}

// Everything besides the program itself that the size of the window's controls follows: the
// font as asked for, the widget style, the screen's resolution, the language their words are in
// and the way they run, and when the font setup last changed; and the program's version, as the
// controls change between versions. None of it loads a font.
QString sizeSetup(const QWidget& window)
{
    QStringList setup = {
        ApplicationVersion(),
        window.font().toString(),
        window.style()->name(),
        qApp->styleSheet(),
        QStringLiteral("%1 %2 %3")
            .arg(window.logicalDpiX())
            .arg(window.logicalDpiY())
            .arg(window.devicePixelRatioF()),
        QLocale::system().uiLanguages().join(u' '),
        window.layoutDirection() == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"),
    };
    for (const QString& place : fontSetupPlaces()) {
        const QFileInfo info(place);
        setup +=
            info.exists() ? QString::number(info.lastModified().toMSecsSinceEpoch()) : QString();
    }
    return setup.join(u'\n');
}

} // namespace

QelForm::QelForm(QelFormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_ticker(m_services.clock, m_writer)
    , m_store(m_services.settingsLocation, m_services.clock, m_services.locale)
    , m_iconPicture(DefaultIcon())
    , m_tray(
          new TrayPresence(this, TrayPresence::createIfAvailable(this), [this] { bringForward(); }))
    , m_timer(new SecondTimer(
          m_services.clock, [this] { Tick(); }, this))
{
    setObjectName(QStringLiteral("QelForm"));
    connect(this, &QelForm::eventReached, this, &QelForm::askForAttention);
    startUp();
    // Now, before the first show: the window manager restores the window at the size it has, and
    // Qt on X11 cannot change the size of a minimised window without restoring it.
    resize(sizeBeforeControls());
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
    if (OwnsLauncherBadge(m_record.SettingsSection))
        m_launcherBadge = m_services.launcherBadge;
    m_store.LoadSettings(m_record);
    ApplyIcon();
    m_store.ApplyFirstRunDefaults(m_record);
    ShowRecord();
    SyncUnitOptions();
    m_arrival.reset(m_record.EventDate);
    Tick();
}

QSize QelForm::sizeBeforeControls()
{
    // A failure adds a line of its own, as tall as its text needs.
    if (hasFailures())
        return laidOutSize();
    const QString setup = sizeSetup(*this);
    if (m_services.windowSizes) {
        if (const std::optional<QSize> remembered = m_services.windowSizes->recall(setup))
            return *remembered;
    }
    const QSize size = laidOutSize();
    if (m_services.windowSizes)
        m_services.windowSizes->remember(setup, size);
    return size;
}

QSize QelForm::laidOutSize() const
{
    // On a window of their own, which goes again: controls that exist at the window's first show
    // would keep a minimised start from reaching the window manager as one. This loads the
    // fonts, which a run that stays minimised needs no more.
    QWidget window;
    window.setFont(font());
    window.setLayoutDirection(layoutDirection());
    const QelFormControls controls(&window);
    controls.statusLine->showFailures({m_writer.failure(), m_store.failure()});
    window.layout()->activate();
    return window.size();
}

bool QelForm::hasFailures() const
{
    return !m_writer.failure().isEmpty() || !m_store.failure().isEmpty();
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
    rememberSize();
}

void QelForm::rememberSize()
{
    // The size the controls took, should it differ from what was remembered (the typeface that
    // the font turns out to be can change without a trace in the setup); without a failure's
    // line, which comes and goes.
    if (m_services.windowSizes && !hasFailures())
        m_services.windowSizes->remember(sizeSetup(*this), size());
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
    showRecordTexts();
    m_units->setStates(m_record.ShowHours, m_record.ShowMinutes, m_record.ShowSeconds);
}

void QelForm::SyncUnitOptions()
{
    if (m_controls)
        m_units->SyncUnitOptions(m_record);
    else
        SyncUnitFlags(m_record);
}

void QelForm::showRecordTexts()
{
    m_controls->DateField->setText(Format(m_record.EventDate, m_services.locale));
    m_controls->SignatureField->setPlainText(m_record.SignatureText);
    m_controls->SigFileField->setPlainText(m_record.SignatureFile);
    m_controls->IconFileField->setPlainText(m_record.IconFile);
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
    showCountBadge();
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
    const QString body = Format(m_record.EventDate, m_services.locale);
    const QPointer<QelForm> window(this);
    const auto inTray = [window, summary, body] {
        if (window)
            window->m_tray->showMessage(summary, body);
    };
    if (m_services.notifier)
        m_services.notifier->notify(summary, body, inTray);
    else
        inTray();
    emit eventReached();
}

void QelForm::showCountBadge()
{
    // The one piece of badge work each second: the days change at most once a day, and only
    // then are the tray icon painted and the dock told.
    const CountBadge badge = CountBadgeFor(m_record);
    if (m_countBadge == badge)
        return;
    m_countBadge = badge;
    m_tray->setCountBadge(badge);
    if (m_launcherBadge)
        m_launcherBadge->setCountBadge(badge);
}

void QelForm::askForAttention()
{
    if (m_ended || (isActiveWindow() && !isMinimized()))
        return;
    if (m_launcherBadge)
        m_launcherBadge->setUrgent(true);
    QApplication::alert(this);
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
    if (m_controls && !isMinimized())
        m_controls->TimeDisplay->setText(text);
}

void QelForm::changeEvent(QEvent* event)
{
    // Back in front of the user: whatever asked for attention has it.
    const bool restored = event->type() == QEvent::WindowStateChange && !isMinimized();
    const bool activated = event->type() == QEvent::ActivationChange && isActiveWindow();
    if (m_launcherBadge && (restored || (activated && !isMinimized())))
        m_launcherBadge->setUrgent(false);
    if (restored) {
        // Restored from the task bar for the first time: the controls are built before the
        // window is painted.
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
        if (*date != m_record.EventDate)
            m_arrival.reset(*date);
        m_record.EventDate = *date;
    }
    m_controls->DateField->setText(Format(m_record.EventDate, m_services.locale));
    m_record.SignatureText = m_controls->SignatureField->toPlainText();
    m_record.SignatureFile = m_controls->SigFileField->toPlainText();
    m_record.IconFile = m_controls->IconFileField->toPlainText();
    setWindowPicture();
    m_units->SyncUnitOptions(m_record);
    m_store.SaveSettings(m_record);
    Tick();
    showMinimized();
}

void QelForm::bringForward()
{
    showNormal();
    raise();
    activateWindow();
}

void QelForm::undoEdits()
{
    // The controls only: no save, no tick, and the window icon stays until the next OK.
    ensureControls();
    showRecordTexts();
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
    m_tray->setIcon(picture);
}

void QelForm::showFailures()
{
    // The failures are kept where they arise; the status line, once built, shows them as they are.
    if (m_controls)
        m_controls->statusLine->showFailures({m_writer.failure(), m_store.failure()});
}

bool QelForm::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_controls)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn &&
        (watched == m_controls->DateField || watched == m_controls->SignatureField)) {
        selectForEditing(watched);
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == m_controls->HiddenReset) {
        resetSettings();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QelForm::selectForEditing(QObject* field)
{
    if (field == m_controls->DateField) {
        m_controls->DateField->setSelection(
            0, qMin(int(m_controls->DateField->text().size()), SelectionLength));
        return;
    }
    QPlainTextEdit* box = m_controls->SignatureField;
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
