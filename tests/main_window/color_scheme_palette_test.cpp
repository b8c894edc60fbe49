// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "main_window/color_scheme_palette.h"

#include <QTest>

using namespace tarrowby;

// Registers ColorPreference with Qt's metatype system, so that QTest::addColumn and QFETCH can
// carry it as a data column.
Q_DECLARE_METATYPE(tarrowby::ColorPreference)

namespace {

// A light palette built from Qt's one-colour QPalette constructor, with black window text; its
// Window colour differs from darkPalette's, so comparing that colour tells the two apart.
QPalette lightPalette()
{
    QPalette palette(QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// The dark counterpart of lightPalette: a dark grey base with white window text.
QPalette darkPalette()
{
    QPalette palette(QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}

} // namespace

class ColorSchemePaletteTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the wanted scheme, the palette the platform chose, the style's palette, and
    // whether paletteFor should hand back a replacement. Only the first two rows expect one: there
    // the style's palette matches the wish and the platform's does not. With no preference,
    // nothing is replaced even when the style's palette differs.
    void takesTheStylesPaletteOnlyWhereItFollowsThePreference_data()
    {
        QTest::addColumn<ColorPreference>("preference");
        QTest::addColumn<QPalette>("platform");
        QTest::addColumn<QPalette>("style");
        QTest::addColumn<bool>("replaced");

        // The portal's answer came after the platform's palette was chosen.
        QTest::newRow("dark wanted, light window, dark style")
            << ColorPreference::Dark << lightPalette() << darkPalette() << true;
        QTest::newRow("light wanted, dark window, light style")
            << ColorPreference::Light << darkPalette() << lightPalette() << true;
        // KDE's colour schemes and GTK's dark themes give the platform's palette already.
        QTest::newRow("dark wanted, dark window")
            << ColorPreference::Dark << darkPalette() << darkPalette() << false;
        QTest::newRow("light wanted, light window")
            << ColorPreference::Light << lightPalette() << lightPalette() << false;
        // A style with one palette only would give the window no better colours.
        QTest::newRow("dark wanted, style has no dark palette")
            << ColorPreference::Dark << lightPalette() << lightPalette() << false;
        QTest::newRow("no preference")
            << ColorPreference::None << lightPalette() << darkPalette() << false;
    }

    // paletteFor returns an optional: empty means the platform's palette stays. When it holds a
    // palette, its Window colour must be the style's; for example, Dark wanted over lightPalette
    // yields darkPalette's window colour.
    void takesTheStylesPaletteOnlyWhereItFollowsThePreference()
    {
        QFETCH(ColorPreference, preference);
        QFETCH(QPalette, platform);
        QFETCH(QPalette, style);
        QFETCH(bool, replaced);

        const auto palette = ColorSchemePalette::paletteFor(preference, platform, style);
        QCOMPARE(palette.has_value(), replaced);
        if (palette)
            QCOMPARE(palette->color(QPalette::Window), style.color(QPalette::Window));
    }
};

QTEST_MAIN(ColorSchemePaletteTest)
#include "color_scheme_palette_test.moc"
