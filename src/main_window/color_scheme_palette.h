// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPalette>

#include <optional>

namespace tarrowby {

// Whether the desktop asks for light or dark windows, as Qt reports it.
enum class ColorPreference { None, Light, Dark };

// Keeps the program's palette on the side of the desktop's light or dark preference. Qt 6.5 and
// later read GNOME's preference from the desktop portal, but only after the platform's palette
// has been chosen, and they leave that palette as it was: a dark desktop got a light window,
// although the style's own palette had turned dark. Where the platform's palette already agrees
// (KDE's colour schemes, a dark GTK theme), or the style has no palette of the preferred kind, it
// is left alone. Qt before 6.5 reports no preference, and the palette is never touched.
class ColorSchemePalette : public QObject
{
public:
    explicit ColorSchemePalette(QObject* parent = nullptr);

    // The palette to set for `preference`, or nothing to keep `platformPalette`: the style's
    // palette, where it follows the preference and the platform's does not.
    static std::optional<QPalette> paletteFor(ColorPreference preference,
                                              const QPalette& platformPalette,
                                              const QPalette& stylePalette);

private:
    void follow();

    bool m_replaced = false;
};

} // namespace tarrowby
