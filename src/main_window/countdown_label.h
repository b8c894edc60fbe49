// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace tarrowby {

// The countdown across the top of the window. Its text changes every second, so its size never
// depends on the text: two lines, wide enough for the longest countdown at its font. A new text
// then costs no new layout of the window, and no drawing at all while the window is minimised.
class CountdownLabel : public QLabel
{
public:
    explicit CountdownLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Measured once per font: the layout asks for it at every new text.
    mutable QSize m_sizeHint;
};

} // namespace tarrowby
