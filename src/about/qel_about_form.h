// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLayout;
class QPushButton;

namespace tarrowby {

class SystemInfoLauncher;

// The About dialog: the program's title, version and purpose, and a button that starts the
// system information tool.
class QelAboutForm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* Description = QT_TR_NOOP(
        "This is a countdown timer that lets you specify a date and time and will count down and "
        "display the days, hours, minutes and seconds until your event.  Also, this will create a "
        "\"signature file\" suitable for use with many NNTP-based newsgroup readers so that you "
        "can add a \"Tarrowby\" tag to your posts.");
    static constexpr const char* Disclaimer = QT_TR_NOOP(
        "Tarrowby is free to use and to pass on. It comes with no warranty of any kind: you use "
        "it at your own risk, and its authors accept no liability for any loss or damage that "
        "may come of it.");

    // `sysInfo` must outlive the dialog.
    explicit QelAboutForm(SystemInfoLauncher& sysInfo, QWidget* parent = nullptr);

private:
    void createIcon();
    void createTexts();
    void createRule();
    void createButtons();
    void createLayout();
    QLayout* createHeading();
    QLayout* createFooter();
    QLabel* createLabel(const QString& objectName, const QString& text);

    // A length given in twips at the reference font, scaled to the dialog's own font so that
    // the layout keeps its proportions and every text keeps its room at any font size.
    int scaled(int twips) const;

    void StartSysInfo();

    SystemInfoLauncher& m_sysInfo;
    QLabel* m_picIcon = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QFrame* m_rule = nullptr;
    QLabel* m_lblDisclaimer = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

} // namespace tarrowby
