// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>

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

class StatusLine;

// The main window's controls under the names the program gives them, in rows laid out so that the
// window takes the size its font needs and nothing is ever clipped. Each control's object name is
// its name here; the three buttons are all "Button" and carry their index in the "index" property.
class QelFormControls
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::QelFormControls)

public:
    // Builds the controls into `window`, with the tab order, and gives the window a fixed size.
    explicit QelFormControls(QWidget* window);

    static constexpr int OkIndex = 0;
    static constexpr int UndoIndex = 1;
    static constexpr int ExitIndex = 2;

    QLabel* TimeDisplay = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* DateField = nullptr;
    QLabel* UsenetSignature = nullptr;
    QLabel* HiddenReset = nullptr;
    QPlainTextEdit* SignatureField = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* SigFileField = nullptr;
    QLabel* Label1 = nullptr;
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
