// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_harness.h"
#include "support/picture_contrast.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QTest>

using namespace tarrowby;

namespace {

// A palette of a window and its text, its fields and its buttons, as a desktop's style gives it.
QPalette desktopPalette(const QColor& window, const QColor& text, const QColor& base,
                        const QColor& button, const QColor& highlight,
                        const QColor& highlightedText)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

// The application's palette, and so every widget's, for as long as it lives: a desktop's style
// reaches a Qt program as its palette, and changes it while the program runs.
class DesktopStyle
{
public:
    explicit DesktopStyle(const QPalette& palette)
        : m_original(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopStyle() { QApplication::setPalette(m_original); }
    DesktopStyle(const DesktopStyle&) = delete;
    DesktopStyle& operator=(const DesktopStyle&) = delete;

private:
    QPalette m_original;
};

} // namespace

class QelFormThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void countdownFollowsTheDesktopStyle_data();
    void countdownFollowsTheDesktopStyle();
};

void QelFormThemeTest::countdownFollowsTheDesktopStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("scale");

    const QList<std::pair<QString, QPalette>> styles = {
        {QStringLiteral("light"), QApplication::style()->standardPalette()},
        // KDE's Breeze Dark colour scheme, much as Qt's own dark palette for GNOME's dark style.
        {QStringLiteral("dark"),
         desktopPalette(QColor(32, 35, 38), QColor(252, 252, 252), QColor(20, 22, 24),
                        QColor(41, 44, 48), QColor(61, 174, 233), QColor(252, 252, 252))},
        // GNOME's high contrast style, black on white.
        {QStringLiteral("high-contrast"),
         desktopPalette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::black, Qt::white)},
        // Windows' High Contrast Black and KDE's inverted schemes, white on black.
        {QStringLiteral("high-contrast-inverse"),
         desktopPalette(Qt::black, Qt::white, Qt::black, Qt::black, QColor(26, 235, 255),
                        Qt::black)},
    };
    for (const auto& [style, palette] : styles) {
        for (const int scale : {1, 2})
            QTest::addRow("%s, scale %d", qPrintable(style), scale) << style << palette << scale;
    }
}

// The window is drawn in the desktop's colours, taken up as the desktop changes them, and its
// countdown, drawn at the scale's own pixels, keeps a contrast of 4.5:1 at least. The pictures
// stay among the tests' outputs.
void QelFormThemeTest::countdownFollowsTheDesktopStyle()
{
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    QFETCH(int, scale);

    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord());
    QelForm& window = harness.startShown();
    const DesktopStyle desktop(palette);
    const auto* countdown = window.findChild<QLabel*>(QStringLiteral("TimeDisplay"));
    QVERIFY(countdown);
    // Qt passes a new palette on to the widgets as an event.
    QTRY_VERIFY(countdown->palette().color(QPalette::Window) == palette.color(QPalette::Window) &&
                countdown->palette().color(QPalette::WindowText) ==
                    palette.color(QPalette::WindowText));
    QCOMPARE(countdown->text(), QStringLiteral("1 Day To Go!"));

    QImage picture(window.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::magenta);
    window.render(&picture);
    const QString saved =
        SaveTestPicture(picture, QStringLiteral("window-%1-scale-%2").arg(style).arg(scale));

    const QRect area(countdown->mapTo(&window, QPoint(0, 0)) * scale, countdown->size() * scale);
    const DrawnText drawn = MeasureDrawnText(picture, area);
    qInfo("%s at scale %d: the countdown is %s%s", qPrintable(style), scale,
          qPrintable(drawn.describe()),
          qPrintable(saved.isEmpty() ? QString() : QStringLiteral(", ") + saved));
    QCOMPARE(drawn.background, palette.color(QPalette::Window));
    QCOMPARE(drawn.text, palette.color(QPalette::WindowText));
    QVERIFY2(drawn.glyphPixels > 0, qPrintable(drawn.describe()));
    QVERIFY2(drawn.contrast >= 4.5, qPrintable(drawn.describe()));
}

QTEST_MAIN(QelFormThemeTest)
#include "qel_form_theme_test.moc"
