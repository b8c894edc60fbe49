# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The contrast of two sRGB colours as WCAG defines it, which the tests measure the drawn
texts by (4.5:1 for text)."""


def luminance(colour):
    """The relative luminance of an sRGB colour (red, green, blue from 0 to 255)."""
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(value) for value in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def background_and_text(counts, least=1):
    """In a picture's colour counts, the colour most of it has and the one, drawn on at least
    `least` pixels, that stands out from it most: a text's colour and what is behind it."""
    background = max(counts, key=counts.get)
    common = [colour for colour, n in counts.items() if n >= least]
    text = max(common, key=lambda colour: contrast(colour, background), default=None)
    return background, text
