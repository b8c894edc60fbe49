// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QLocale>

#include <array>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tarrowby {

struct EventRecord;
class StatusLine;

// The main window's controls under the names the program gives them, in rows laid out so that the
// window takes the size its font needs and nothing is ever clipped. Each control's object name is
// its name here; the three buttons are all "Button" and carry their index in the "index" property.
// Every control a text names has an access key, unique in the window in every language: a
// caption's moves the focus to its box. They reach what Tab cannot, as a file dialog hands the
// focus back to OK and About is out of the tab order.
class QelFormControls
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::QelFormControls)

public:
    // Builds the controls into `window`, with the tab order, and gives the window a fixed size.
    explicit QelFormControls(QWidget* window);

    // The record's texts into the boxes: the date in the one pattern, the signature and the
    // two file names.
    void showRecordTexts(const EventRecord& record, const QLocale& locale);
    // The date in force into the date box: the one pattern, or the stored text when no language
    // read it.
    void showDate(const EventRecord& record, const QLocale& locale);
    // The signature and the two file names from the boxes into the record. The date is read by
    // the window, where a text that is no date leaves the date in force.
    void takeTexts(EventRecord& record) const;
    // Selects the text of `field` from its start, when it is the date or the signature box, as
    // focusing either does.
    void selectForEditing(const QObject* field);

    static constexpr int OkIndex = 0;
    static constexpr int UndoIndex = 1;
    static constexpr int ExitIndex = 2;

    QLabel* TimeDisplay = nullptr;
    QLabel* EventDateLabel = nullptr;
    QLineEdit* DateField = nullptr;
    QLabel* SignatureLabel = nullptr;
    QLabel* HiddenReset = nullptr;
    QPlainTextEdit* SignatureField = nullptr;
    QLabel* SignatureFileLabel = nullptr;
    QPlainTextEdit* SigFileField = nullptr;
    QLabel* IconFileLabel = nullptr;
    QPushButton* IconDisplay = nullptr;
    QPlainTextEdit* IconFileField = nullptr;
    QCheckBox* ShowHoursCheck = nullptr;
    QCheckBox* ShowMinutesCheck = nullptr;
    QCheckBox* ShowSecondsCheck = nullptr;
    std::array<QPushButton*, 3> Button{};
    QPushButton* About = nullptr;
    StatusLine* statusLine = nullptr;

private:
    void createCountdownRow(QVBoxLayout* rows);
    void createDateRows(QVBoxLayout* rows);
    void createSignatureRows(QVBoxLayout* rows);
    void createSignatureFileRows(QVBoxLayout* rows);
    void createIconRows(QVBoxLayout* rows);
    void createUnitRow(QVBoxLayout* rows);
    void createButtonRow(QVBoxLayout* rows);
    void createStatusRow(QVBoxLayout* rows);
    void setTabOrder();

    QLabel* createLabel(const QString& name, const QString& text);
    QPushButton* createButton(const QString& text);
    QCheckBox* createCheck(const QString& name, const QString& text);
    QVBoxLayout* addGroup(QVBoxLayout* rows, QLabel* caption);

    QWidget* m_window;
};

} // namespace tarrowby
