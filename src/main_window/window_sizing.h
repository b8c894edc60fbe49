// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace tarrowby {

class WindowSizeMemory;

// The main window's size before its controls exist. The window manager restores a window at the
// size it has, and Qt on X11 cannot resize a minimised window without restoring it, so the window
// takes the size of its controls before it is first shown: remembered from an earlier run with
// the same font, style, resolution, language and font setup; else laid out once on a window that
// goes again, which loads the fonts that a run that stays minimised needs no more.
class WindowSizing
{
public:
    // `memory` keeps sizes between runs; null: measured on every run.
    explicit WindowSizing(WindowSizeMemory* memory);

    // The size the controls will give `window` while the status line shows `failures` (empty
    // ones are left out). A failure's line is as tall as its text needs, so a window with one is
    // measured, and not remembered.
    QSize beforeControls(const QWidget& window, const QStringList& failures);

    // Once the controls are built: keeps the size they took, should it differ from what was
    // remembered (the typeface that the font turns out to be can change without a trace in the
    // setup); not while a failure's line, which comes and goes, is part of it.
    void remember(const QWidget& window, const QStringList& failures);

private:
    static QSize laidOut(const QWidget& window, const QStringList& failures);
    static bool anyFailure(const QStringList& failures);

    WindowSizeMemory* m_memory;
};

} // namespace tarrowby
