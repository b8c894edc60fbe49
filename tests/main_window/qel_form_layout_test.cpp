// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace tarrowby;

namespace {

// The application's font at another size for as long as it lives.
class ApplicationFontSize
{
public:
    explicit ApplicationFontSize(qreal pointSize)
        : m_original(QApplication::font())
    {
        QFont font = m_original;
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
    }
    ~ApplicationFontSize() { QApplication::setFont(m_original); }
    Q_DISABLE_COPY_MOVE(ApplicationFontSize)

private:
    const QFont m_original;
};

} // namespace

// Nothing in the window may be clipped, whatever the font: the rows take what their text needs.
class QelFormLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsClipped_data();
    void nothingIsClipped();
    void windowSizeAtTheUsualFont();
    void sizeBeforeTheControlsIsNearlyTheirs_data();
    void sizeBeforeTheControlsIsNearlyTheirs();
    void longFailureWrapsWithinTheWindow();
};

void QelFormLayoutTest::nothingIsClipped_data()
{
    QTest::addColumn<qreal>("pointSize");
    for (const qreal size : {6.0, 8.0, 9.0, 10.5, 12.0, 15.0, 18.0, 22.0, 28.0})
        QTest::addRow("%g pt", size) << size;
}

void QelFormLayoutTest::nothingIsClipped()
{
    QFETCH(qreal, pointSize);
    const ApplicationFontSize fontSize(pointSize);

    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord({
        {QStringLiteral("StartDate"), QStringLiteral("September 30, 2026  11:59:59 PM")},
        {QStringLiteral("ShowHours"), QStringLiteral("1")},
        {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
        {QStringLiteral("ShowSeconds"), QStringLiteral("1")},
    }));
    QelForm& window = harness.startShown();
    // About the longest countdown there is.
    QCOMPARE(window.windowTitle(), QStringLiteral("87 Days 11 Hours 59 Minutes 59 Seconds To Go!"));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect inside = window.rect();

    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || !widget->parentWidget() ||
            widget->parentWidget() != &window)
            continue;
        const QString name = widget->objectName();
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(place), qPrintable(name));
        const QSize needed = widget->minimumSizeHint();
        QVERIFY2(widget->height() >= needed.height(), qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
            // Measured from the text itself, whatever the label claims to need.
            const QRect room = label->contentsRect();
            const QRect needs = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), 10 * room.height()), Qt::TextWordWrap, label->text());
            QVERIFY2(needs.height() <= room.height() && needs.width() <= room.width(),
                     qPrintable(name));
        } else if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
            QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
            QVERIFY2(widget->height() >= widget->sizeHint().height(), qPrintable(name));
        } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
            QVERIFY2(widget->height() >= widget->sizeHint().height(), qPrintable(name));
        }
    }
    auto* date = harness.DateField();
    QVERIFY(date->width() > date->fontMetrics().horizontalAdvance(date->text()));
}

void QelFormLayoutTest::windowSizeAtTheUsualFont()
{
    QelFormHarness harness;
    QelForm& window = harness.startShown();
    // The window's proportions: a little taller than wide, about 350 by 400 at 96 dpi.
    const QSize size = window.size();
    const qreal lines = qreal(size.height()) / window.fontMetrics().lineSpacing();
    QVERIFY2(size.height() > size.width(),
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY2(lines > 20 && lines < 32, qPrintable(QString::number(lines)));
    // Fixed: no resizing, no maximising.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

void QelFormLayoutTest::sizeBeforeTheControlsIsNearlyTheirs_data()
{
    QTest::addColumn<qreal>("pointSize");
    for (const qreal size : {8.0, 9.0, 12.0, 18.0, 28.0})
        QTest::addRow("%g pt", size) << size;
}

void QelFormLayoutTest::sizeBeforeTheControlsIsNearlyTheirs()
{
    QFETCH(qreal, pointSize);
    const ApplicationFontSize fontSize(pointSize);

    // The window manager brings the window back from the task bar at the size it has without
    // controls, which are built only then: the window should hardly change size as they come.
    QelFormHarness harness;
    QelForm& window = harness.start();
    const QSize before = window.size();
    window.show();
    const QSize after = window.size();
    QVERIFY2(qAbs(before.width() - after.width()) <= after.width() / 10 &&
                 qAbs(before.height() - after.height()) <= after.height() / 10,
             qPrintable(QStringLiteral("%1 x %2 before, %3 x %4 after")
                            .arg(before.width())
                            .arg(before.height())
                            .arg(after.width())
                            .arg(after.height())));
}

void QelFormLayoutTest::longFailureWrapsWithinTheWindow()
{
    QelFormHarness usual;
    usual.storeSettings(usual.storedRecord());
    const int width = usual.startShown().width();

    QelFormHarness harness;
    const QString missing = harness.path(QStringLiteral("no-such-folder-") + QString(120, u'x') +
                                         QStringLiteral("/sig.txt"));
    harness.storeSettings(harness.storedRecord({{QStringLiteral("Filename"), missing}}));
    QelForm& window = harness.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* line = window.findChild<QLabel*>(QStringLiteral("StatusLine"));
    QVERIFY(line && line->isVisible());
    QCOMPARE(window.width(), width);
    QVERIFY(window.rect().contains(line->geometry()));
    // All of the path and the reason are shown, wrapped within the line.
    QString shown = line->text();
    shown.remove(QChar(0x200B));
    QVERIFY2(shown.contains(missing), qPrintable(shown));
    const QRect room = line->contentsRect();
    const QRect needs = line->fontMetrics().boundingRect(
        QRect(0, 0, room.width(), 100 * room.height()), Qt::TextWordWrap, line->text());
    QVERIFY2(needs.height() <= room.height() && needs.width() <= room.width(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(room.width())
                            .arg(room.height())));
}

QTEST_MAIN(QelFormLayoutTest)
#include "qel_form_layout_test.moc"
