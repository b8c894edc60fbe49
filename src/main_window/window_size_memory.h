// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace tarrowby {

// The size the main window's controls gave it, kept in a small file between runs together with
// what decided it (the font, the style, the screen's resolution, the language: the "setup").
// Measuring the size needs the fonts, which a window that stays minimised never loads otherwise;
// remembered, the size is exact from the start, so that the window manager restores the window
// at the size its controls then take.
class WindowSizeMemory
{
public:
    // `file` is where the size is kept; empty keeps nothing.
    explicit WindowSizeMemory(QString file);

    // The size remembered for `setup`, if that is the setup it was measured with.
    std::optional<QSize> recall(const QString& setup) const;

    // Keeps `size` for `setup` in place of whatever was kept, replacing the file in one step,
    // when it changes. Returns whether the size is kept now. A size that could not be kept is
    // only measured again on the next run, so nobody is told.
    bool remember(const QString& setup, QSize size);

private:
    QString m_file;
};

} // namespace tarrowby
