// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_controls.h"

#include "countdown/date_functions.h"
#include "countdown/event_record.h"
#include "countdown_label.h"
#include "desktop/default_icon.h"
#include "multi_line_box.h"
#include "status_line.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tarrowby {

namespace {

// Heights in lines of text.
constexpr int SignatureLines = 5;
constexpr int FileNameLines = 2;
constexpr qreal CountdownScale = 1.2;
// Focus on the date or signature box selects its text from the start, this far at most.
constexpr int SelectionLength = 9999;

QPlainTextEdit* createBox(QWidget* window, const QString& name, int lines)
{
    auto* box = new MultiLineBox(lines, window);
    box->setObjectName(name);
    return box;
}

QPlainTextEdit* createFileNameBox(QWidget* window, const QString& name)
{
    // Names come only from the file dialogs, which focusing the box opens.
    QPlainTextEdit* box = createBox(window, name, FileNameLines);
    box->setReadOnly(true);
    return box;
}

} // namespace

QelFormControls::QelFormControls(QWidget* window)
    : m_window(window)
{
    auto* rows = new QVBoxLayout(window);
    const int gap = window->fontMetrics().lineSpacing() * 3 / 4;
    rows->setSpacing(gap);
    rows->setContentsMargins(gap, gap / 2, gap, gap);
    // Fixed, and exactly what the rows need at the window's font.
    rows->setSizeConstraint(QLayout::SetFixedSize);

    createCountdownRow(rows);
    createDateRows(rows);
    createSignatureRows(rows);
    createSignatureFileRows(rows);
    createIconRows(rows);
    createUnitRow(rows);
    createButtonRow(rows);
    createStatusRow(rows);
    setTabOrder();
}

void QelFormControls::showRecordTexts(const EventRecord& record, const QLocale& locale)
{
    showDate(record, locale);
    SignatureField->setPlainText(record.SignatureText);
    SigFileField->setPlainText(record.SignatureFile);
    IconFileField->setPlainText(record.IconFile);
}

void QelFormControls::showDate(const EventRecord& record, const QLocale& locale)
{
    // A stored date that no language reads stays as it was typed, for the user to put right.
    DateField->setText(record.UnreadDate.value_or(Format(record.EventDate, locale)));
}

void QelFormControls::takeTexts(EventRecord& record) const
{
    record.SignatureText = SignatureField->toPlainText();
    record.SignatureFile = SigFileField->toPlainText();
    record.IconFile = IconFileField->toPlainText();
}

void QelFormControls::selectForEditing(const QObject* field)
{
    if (field == DateField) {
        DateField->setSelection(0, qMin(int(DateField->text().size()), SelectionLength));
        return;
    }
    if (field != SignatureField)
        return;
    QTextCursor cursor(SignatureField->document());
    cursor.setPosition(0);
    cursor.setPosition(qMin(SignatureField->document()->characterCount() - 1, SelectionLength),
                       QTextCursor::KeepAnchor);
    SignatureField->setTextCursor(cursor);
}

void QelFormControls::createCountdownRow(QVBoxLayout* rows)
{
    TimeDisplay = new CountdownLabel(m_window);
    TimeDisplay->setObjectName(QStringLiteral("TimeDisplay"));
    // Larger rather than bold: the same typeface as the rest, so no second font is loaded.
    QFont font = TimeDisplay->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * CountdownScale);
    else
        font.setPixelSize(qRound(font.pixelSize() * CountdownScale));
    TimeDisplay->setFont(font);
    rows->addWidget(TimeDisplay);
}

void QelFormControls::createDateRows(QVBoxLayout* rows)
{
    EventDateLabel = createLabel(QStringLiteral("EventDateLabel"), tr("&Event Date:"));
    DateField = new QLineEdit(m_window);
    DateField->setObjectName(QStringLiteral("DateField"));
    EventDateLabel->setBuddy(DateField);
    addGroup(rows, EventDateLabel)->addWidget(DateField);
}

void QelFormControls::createSignatureRows(QVBoxLayout* rows)
{
    SignatureLabel = createLabel(QStringLiteral("SignatureLabel"), tr("Usenet &Signature:"));
    // An invisible spot over the right end of the caption; double-clicking it wipes the settings.
    HiddenReset = createLabel(QStringLiteral("HiddenReset"), QString());
    // As tall as the caption, and no shorter than an empty label asks to be: that is a line with
    // its leading, a pixel more than the caption's text in typefaces with a leading.
    const int side =
        qMax(SignatureLabel->sizeHint().height(), HiddenReset->minimumSizeHint().height());
    HiddenReset->setFixedSize(side * 3 / 2, side);

    auto* caption = new QGridLayout;
    caption->setContentsMargins(0, 0, 0, 0);
    caption->addWidget(SignatureLabel, 0, 0);
    caption->addWidget(HiddenReset, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    HiddenReset->raise();

    SignatureField = createBox(m_window, QStringLiteral("SignatureField"), SignatureLines);
    SignatureLabel->setBuddy(SignatureField);

    auto* group = new QVBoxLayout;
    group->setSpacing(m_window->fontMetrics().lineSpacing() / 6);
    group->addLayout(caption);
    group->addWidget(SignatureField);
    rows->addLayout(group);
}

void QelFormControls::createSignatureFileRows(QVBoxLayout* rows)
{
    SignatureFileLabel =
        createLabel(QStringLiteral("SignatureFileLabel"), tr("Signature &Filename:"));
    SigFileField = createFileNameBox(m_window, QStringLiteral("SigFileField"));
    SignatureFileLabel->setBuddy(SigFileField);
    addGroup(rows, SignatureFileLabel)->addWidget(SigFileField);
}

void QelFormControls::createIconRows(QVBoxLayout* rows)
{
    IconFileLabel = createLabel(QStringLiteral("IconFileLabel"), tr("&Icon Filename:"));
    IconDisplay = new QPushButton(m_window);
    IconDisplay->setObjectName(QStringLiteral("IconDisplay"));
    IconDisplay->setIcon(DefaultIcon());
    IconDisplay->setIconSize(QSize(32, 32));
    IconDisplay->setToolTip(tr("Choose Icon"));
    IconDisplay->setAccessibleName(tr("Choose Icon"));
    IconFileField = createFileNameBox(m_window, QStringLiteral("IconFileField"));
    IconFileLabel->setBuddy(IconFileField);
    // The picture button and the box beside it are as tall as the taller needs, and the button a
    // little wider than tall.
    const int height = qMax(IconFileField->sizeHint().height(), IconDisplay->sizeHint().height());
    IconFileField->setFixedHeight(height);
    IconDisplay->setFixedSize(qMax(height * 6 / 5, IconDisplay->sizeHint().width()), height);

    auto* line = new QHBoxLayout;
    line->addWidget(IconDisplay);
    line->addWidget(IconFileField, 1);
    addGroup(rows, IconFileLabel)->addLayout(line);
}

void QelFormControls::createUnitRow(QVBoxLayout* rows)
{
    ShowHoursCheck = createCheck(QStringLiteral("ShowHoursCheck"), tr("Show &Hours"));
    ShowMinutesCheck = createCheck(QStringLiteral("ShowMinutesCheck"), tr("Show &Minutes"));
    ShowSecondsCheck = createCheck(QStringLiteral("ShowSecondsCheck"), tr("Show Se&conds"));
    auto* line = new QHBoxLayout;
    for (QCheckBox* check : {ShowHoursCheck, ShowMinutesCheck, ShowSecondsCheck})
        line->addWidget(check, 1);
    rows->addLayout(line);
}

void QelFormControls::createButtonRow(QVBoxLayout* rows)
{
    Button[OkIndex] = createButton(tr("&OK"));
    Button[UndoIndex] = createButton(tr("&Undo"));
    Button[ExitIndex] = createButton(tr("E&xit"));
    for (int index = 0; index < int(Button.size()); ++index) {
        Button[index]->setObjectName(QStringLiteral("Button"));
        Button[index]->setProperty("index", index);
    }
    // Enter presses OK from anywhere but a focused button, which Enter presses instead.
    Button[OkIndex]->setDefault(true);

    // Out of the tab order, yet at hand from the keyboard: its access key presses it.
    About = createButton(tr("&About"));
    About->setObjectName(QStringLiteral("About"));
    About->setFocusPolicy(Qt::ClickFocus);

    auto* line = new QHBoxLayout;
    line->setSpacing(m_window->fontMetrics().lineSpacing() / 3);
    line->addStretch(1);
    for (QPushButton* button : {Button[OkIndex], Button[UndoIndex], Button[ExitIndex], About})
        line->addWidget(button);
    line->addStretch(1);
    rows->addSpacing(m_window->fontMetrics().lineSpacing() / 3);
    rows->addLayout(line);
}

void QelFormControls::createStatusRow(QVBoxLayout* rows)
{
    statusLine = new StatusLine(m_window);
    statusLine->setObjectName(QStringLiteral("StatusLine"));
    rows->addWidget(statusLine);
}

void QelFormControls::setTabOrder()
{
    // About is left out: Tab passes over it, a click still works.
    QWidget* const order[] = {Button[OkIndex],  Button[UndoIndex], DateField,      SignatureField,
                              SigFileField,     Button[ExitIndex], ShowHoursCheck, ShowMinutesCheck,
                              ShowSecondsCheck, IconDisplay,       IconFileField};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QLabel* QelFormControls::createLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text, m_window);
    label->setObjectName(name);
    return label;
}

QPushButton* QelFormControls::createButton(const QString& text)
{
    auto* button = new QPushButton(text, m_window);
    // A focused button answers Enter itself, as on the desktops this window comes from.
    button->setAutoDefault(true);
    return button;
}

QCheckBox* QelFormControls::createCheck(const QString& name, const QString& text)
{
    auto* check = new QCheckBox(text, m_window);
    check->setObjectName(name);
    return check;
}

QVBoxLayout* QelFormControls::addGroup(QVBoxLayout* rows, QLabel* caption)
{
    auto* group = new QVBoxLayout;
    group->setSpacing(m_window->fontMetrics().lineSpacing() / 6);
    group->addWidget(caption);
    rows->addLayout(group);
    return group;
}

} // namespace tarrowby
