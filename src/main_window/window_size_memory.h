// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace tarrowby {

// The size the main window's controls gave it, kept in a small file between runs together with
// what decided it (the font, the style, the screen's resolution and scale, the language: the
// "setup"). Measuring the size needs the fonts, which a window that stays minimised never loads
// otherwise; remembered, the size is exact from the start, so that the window manager restores the
// window at the size its controls then take. A few setups are kept, the latest first, so that a
// laptop used at one scale on its own screen and at another on a monitor knows both.
class WindowSizeMemory
{
public:
    // `file` is where the sizes are kept; empty keeps nothing.
    explicit WindowSizeMemory(QString file);

    // The size remembered for `setup`, if it was measured with that setup.
    std::optional<QSize> recall(const QString& setup) const;

    // Keeps `size` for `setup` in place of whatever was kept for it, first, replacing the file in
    // one step when it changes; the setups beyond the few kept are forgotten, the oldest first.
    // Returns whether the size is kept now. A size that could not be kept is only measured again
    // on the next run, so nobody is told.
    bool remember(const QString& setup, QSize size);

    // How many setups the file keeps.
    static constexpr int KeptSetups = 8;

private:
    QList<QByteArray> lines() const;

    QString m_file;
};

} // namespace tarrowby
