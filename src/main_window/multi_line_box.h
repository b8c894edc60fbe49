// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>

namespace tarrowby {

// A multi-line text box as tall as a given number of lines of its own font, so that the window
// grows with the font instead of clipping. Long paths wrap anywhere, since they have no spaces.
class MultiLineBox : public QPlainTextEdit
{
public:
    MultiLineBox(int visibleLines, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_visibleLines;
};

} // namespace tarrowby
