// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "color_scheme_palette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>

namespace tarrowby {

namespace {

// Light text on a darker window, whatever the colours' names.
bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

ColorPreference currentPreference()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Light:
        return ColorPreference::Light;
    case Qt::ColorScheme::Dark:
        return ColorPreference::Dark;
    case Qt::ColorScheme::Unknown:
        break;
    }
#endif
    return ColorPreference::None;
}

} // namespace

ColorSchemePalette::ColorSchemePalette(QObject* parent)
    : QObject(parent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &ColorSchemePalette::follow);
#endif
    follow();
}

std::optional<QPalette> ColorSchemePalette::paletteFor(ColorPreference preference,
                                                       const QPalette& platformPalette,
                                                       const QPalette& stylePalette)
{
    if (preference == ColorPreference::None)
        return std::nullopt;
    const bool wantDark = preference == ColorPreference::Dark;
    if (isDark(platformPalette) == wantDark || isDark(stylePalette) != wantDark)
        return std::nullopt;
    return stylePalette;
}

void ColorSchemePalette::follow()
{
    // Judged against the platform's own palette: one set here before is given up first, so
    // that a preference turned back gets the desktop's colours again, not the style's.
    if (m_replaced) {
        QApplication::setPalette(QPalette());
        m_replaced = false;
    }
    const ColorPreference preference = currentPreference();
    // Qt before 6.5, and a desktop that states none: the style's palette is not even asked for.
    if (preference == ColorPreference::None)
        return;
    const auto palette =
        paletteFor(preference, QApplication::palette(), QApplication::style()->standardPalette());
    if (palette) {
        QApplication::setPalette(*palette);
        m_replaced = true;
    }
}

} // namespace tarrowby
