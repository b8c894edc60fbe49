// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_about_form.h"

#include "desktop/default_icon.h"
#include "product/application_info.h"
#include "system_info_launcher.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tarrowby {

namespace {

// The layout is drawn in twips for an 8-point font 13 pixels high at 96 dots per inch.
constexpr double TwipsPerPixel = 15.0;
constexpr double ReferenceFontHeight = 13.0;
constexpr int IconSize = 32;

} // namespace

QelAboutForm::QelAboutForm(SystemInfoLauncher& sysInfo, QWidget* parent)
    : QDialog(parent)
    , m_sysInfo(sysInfo)
{
    setObjectName(QStringLiteral("QelAboutForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("About %1").arg(ApplicationTitle));
    setWindowIcon(DefaultIcon());

    createIcon();
    createTexts();
    createRule();
    createButtons();
    createLayout();

    setTabOrder(m_cmdOK, m_picIcon);
    setTabOrder(m_picIcon, m_cmdSysInfo);
    m_cmdOK->setFocus();
}

void QelAboutForm::createIcon()
{
    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setPixmap(DefaultIcon().pixmap(QSize(IconSize, IconSize)));
    // A picture that takes the focus needs words for a screen reader to say: it is the
    // program's icon.
    m_picIcon->setAccessibleName(ApplicationTitle);
    // The picture takes its turn in the tab order, so it shows where the focus is; the border is
    // always there so that the box keeps its size.
    m_picIcon->setFocusPolicy(Qt::StrongFocus);
    m_picIcon->setStyleSheet(
        QStringLiteral("QLabel#picIcon { border: 1px solid transparent; padding: 1px; }"
                       "QLabel#picIcon:focus { border: 1px dotted palette(text); }"));
    m_picIcon->setFixedSize(m_picIcon->sizeHint());
}

QLabel* QelAboutForm::createLabel(const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void QelAboutForm::createTexts()
{
    m_lblTitle = createLabel(QStringLiteral("lblTitle"), ApplicationTitle);
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    // A font may be set in pixels, and then has no point size to scale.
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    else
        titleFont.setPixelSize(titleFont.pixelSize() * 3 / 2);
    m_lblTitle->setFont(titleFont);
    m_lblTitle->setMinimumWidth(scaled(4476));

    m_lblVersion =
        createLabel(QStringLiteral("lblVersion"), tr("Version %1").arg(ApplicationVersion()));
    // A screen reader reads out a dialog's labels as it appears, but passes over those of fewer
    // than three words, as captions often are: the version is read with the program's name, as
    // the two stand one over the other.
    m_lblVersion->setAccessibleName(
        QStringLiteral("%1 %2").arg(QString(ApplicationTitle), m_lblVersion->text()));

    m_lblDescription = createLabel(QStringLiteral("lblDescription"), tr(Description));
    m_lblDescription->setMinimumSize(scaled(4470), scaled(1770));

    m_lblDisclaimer = createLabel(QStringLiteral("lblDisclaimer"), tr(Disclaimer));
    m_lblDisclaimer->setMinimumSize(scaled(3870), scaled(2505));
}

void QelAboutForm::createRule()
{
    m_rule = new QFrame(this);
    m_rule->setObjectName(QStringLiteral("Rule"));
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setFrameShadow(QFrame::Sunken);
}

void QelAboutForm::createButtons()
{
    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Enter on this button starts the tool rather than closing the dialog.
    m_cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    m_cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    m_cmdSysInfo->setAutoDefault(true);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &QelAboutForm::StartSysInfo);

    for (QPushButton* button : {m_cmdOK, m_cmdSysInfo})
        button->setMinimumSize(scaled(1260), scaled(465));
}

QLayout* QelAboutForm::createHeading()
{
    auto* titles = new QVBoxLayout;
    titles->setSpacing(scaled(60));
    titles->addWidget(m_lblTitle);
    titles->addWidget(m_lblVersion);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(scaled(276));
    heading->addWidget(m_picIcon, 0, Qt::AlignTop);
    heading->addLayout(titles, 1);
    return heading;
}

QLayout* QelAboutForm::createFooter()
{
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(scaled(135));
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdSysInfo);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(scaled(258));
    footer->addWidget(m_lblDisclaimer, 1);
    footer->addLayout(buttons);
    return footer;
}

void QelAboutForm::createLayout()
{
    auto* description = new QHBoxLayout;
    description->addSpacing(scaled(480));
    description->addWidget(m_lblDescription, 1);

    // The rule runs nearly from edge to edge; everything else is set in from it.
    const int inset = scaled(120);
    QLayout* heading = createHeading();
    QLayout* footer = createFooter();
    for (QLayout* row : {heading, static_cast<QLayout*>(description), footer})
        row->setContentsMargins(inset, 0, scaled(60), 0);

    auto* root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(scaled(120), scaled(240), scaled(118), scaled(90));
    root->addLayout(heading);
    root->addSpacing(scaled(192));
    root->addLayout(description);
    root->addSpacing(scaled(30));
    root->addWidget(m_rule);
    root->addSpacing(scaled(180));
    root->addLayout(footer);
    // A fixed border that still fits its texts: the size follows the font, never the user.
    root->setSizeConstraint(QLayout::SetFixedSize);
}

int QelAboutForm::scaled(int twips) const
{
    const double pixels = twips / TwipsPerPixel;
    return qRound(pixels * fontMetrics().height() / ReferenceFontHeight);
}

void QelAboutForm::StartSysInfo()
{
    // Either the tool's own window opens or the user has been told why not; the dialog stays.
    m_sysInfo.StartSysInfo(this);
}

} // namespace tarrowby
