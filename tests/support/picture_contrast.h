// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtMath>

#include <algorithm>

namespace tarrowby {

// WCAG 2's relative luminance of an opaque colour.
inline double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// WCAG 2's contrast ratio, from 1 (the same) to 21 (black on white).
inline double ContrastRatio(const QColor& one, const QColor& other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A text as a picture shows it: the colour behind it, the colour of its glyphs and their
// contrast.
struct DrawnText
{
    QColor background;
    QColor text;
    // How many pixels are the glyphs' own colour: none means no text was found.
    int glyphPixels = 0;
    double contrast = 1;

    QString describe() const
    {
        return QStringLiteral("%1 on %2, %3:1 (%4 glyph pixels)")
            .arg(text.name(), background.name())
            .arg(contrast, 0, 'f', 2)
            .arg(glyphPixels);
    }
};

// The text drawn in `area` of `picture`, measured from its pixels. The background is the area's
// most common colour. The glyphs' colour is that of their cores, not of their anti-aliased
// edges, which blend into the background: the most common colour among the pixels that stand
// out from the background at least nine tenths as far as the most distinct pixel does.
inline DrawnText MeasureDrawnText(const QImage& picture, const QRect& area)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    DrawnText drawn;
    if (counts.isEmpty())
        return drawn;
    const auto mostCommon = [](const QHash<QRgb, int>& among) {
        return std::max_element(among.keyValueBegin(), among.keyValueEnd(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    drawn.background = QColor(mostCommon(counts));
    double farthest = 1;
    for (auto it = counts.keyValueBegin(); it != counts.keyValueEnd(); ++it)
        farthest = std::max(farthest, ContrastRatio(QColor(it->first), drawn.background));
    if (farthest <= 1)
        return drawn;
    QHash<QRgb, int> cores;
    for (auto it = counts.keyValueBegin(); it != counts.keyValueEnd(); ++it) {
        if (ContrastRatio(QColor(it->first), drawn.background) >= 1 + 0.9 * (farthest - 1))
            cores[it->first] = it->second;
    }
    const QRgb text = mostCommon(cores);
    drawn.text = QColor(text);
    drawn.glyphPixels = cores.value(text);
    drawn.contrast = ContrastRatio(drawn.text, drawn.background);
    return drawn;
}

// Keeps `picture` among the tests' outputs, in the folder TARROWBY_TEST_PICTURES names (the
// build's test-pictures/ under ctest), as `name`.png; nowhere when it names none. Returns the
// file's path, or an empty string.
inline QString SaveTestPicture(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("TARROWBY_TEST_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return picture.save(path, "PNG") ? path : QString();
}

} // namespace tarrowby
