#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The top bar's labels at every size a user may pick: the shell's scale factors 1 and 2 (as
the Displays settings set it) and text scaling 1.25 and 1.5 (the Large Text switch gives the
first), on a 2560x1080 monitor, which is 1280x540 at scale 2. The shell scales the labels with
the top bar, as the extension fixes no size in pixels, and no label is cut short, drawn outside
the top bar or over another part of it. A picture of the top bar at scale 1 and 2 goes into the
picture folder for each style the shell has (dark, light, high contrast, as far as the shell has
them), and the contrast of each label's text against the panel behind it, measured in a picture,
goes into the output.

    test_top_bar_scale.py <built tarrowby> <extension folder> <uuid> <picture folder>
"""

import os
import re
import struct
import sys
import zlib
from datetime import datetime, timedelta, timezone

import shell_session
from shell_session import ShellSession, e2e

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from wcag_contrast import background_and_text, contrast  # noqa: E402

MONITOR = (2560, 1080)
SCALES = (1, 2)
TEXT_SCALES = (1.0, 1.25, 1.5)
# What text of this size needs against its background to be read with ordinary eyesight
# (WCAG's level AA); the shell's own styles give the top bar far more.
LEAST_CONTRAST = 4.5
INTERFACE = "org.gnome.desktop.interface"
HIGH_CONTRAST = ("org.gnome.desktop.a11y.interface", "high-contrast")
# The settings that pick each style, in the order the pictures are taken: the colour scheme (as
# St names it; None leaves it as it is) and high contrast, which goes before either. A style
# that a shell lacks gives the stylesheet of another, and is left out.
STYLES = (
    ("dark", "prefer-dark", False),
    ("light", "prefer-light", False),
    ("high contrast", None, True),
)
# Whether the shell has taken the settings of a style: it reloads its stylesheet as it does.
STYLE_TAKEN = """(() => {{
    const St = imports.gi.St;
    const settings = St.Settings.get();
    // GNOME Shell 43 follows no colour scheme.
    const scheme = St.SystemColorScheme ? settings.color_scheme === St.SystemColorScheme.{scheme}
        : true;
    return settings.high_contrast === {high_contrast} && scheme;
}})()"""
DISPLAY_CONFIG = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig")

# Each label of the extension's in the top bar, where it is on the stage, how big its text is
# and whether it fits; the top bar's other parts, and the scale and style in use.
MEASURE = """(() => {
    const theme = imports.gi.St.ThemeContext.get_for_stage(global.stage);
    const extents = actor => {
        const box = actor.get_transformed_extents();
        return [box.get_x(), box.get_y(), box.get_width(), box.get_height()];
    };
    const labels = [];
    const walk = actor => {
        const classes = (actor.get_style_class_name?.() ?? '').split(' ');
        if (classes.includes('tarrowby-countdown') || classes.includes('tarrowby-event-name')) {
            const layout = actor.clutter_text.get_layout();
            const node = actor.get_theme_node();
            const colour = node.get_foreground_color();
            // The text is laid out in the monitor's pixels, which are more than the stage's
            // where the stage's are logical.
            const resource = actor.get_resource_scale();
            labels.push({
                text: actor.text,
                box: extents(actor),
                text_size: layout.get_pixel_size().map(size => size / resource),
                ellipsized: layout.is_ellipsized(),
                // No relayout pending: the box is the one the text now has.
                settled: actor.has_allocation(),
                font_pixels: node.get_font().get_size() / imports.gi.Pango.SCALE,
                colour: [colour.red, colour.green, colour.blue],
            });
        }
        for (const child of actor.get_children())
            walk(child);
    };
    walk(Main.panel);
    const panel = Main.panel.get_theme_node().get_background_color();
    const clock = Main.panel.statusArea.dateMenu._clockDisplay;
    return {
        scale: theme.scale_factor,
        stylesheet: clock.get_theme_node().get_theme().default_stylesheet.get_basename(),
        panel: extents(Main.panel),
        panel_colour: [panel.red, panel.green, panel.blue, panel.alpha],
        clock_font_pixels: clock.get_theme_node().get_font().get_size() / imports.gi.Pango.SCALE,
        sides: [extents(Main.panel._leftBox), extents(Main.panel._rightBox)],
        stage_width: global.stage.width,
        labels,
    };
})()"""


def leave_overview(session):
    """Closes the overview, which the shell opens once it has started, so that the top bar is
    as it is over the desktop (over the overview it has no background of its own)."""
    e2e.wait_for("the overview to close", lambda: session.eval("""(() => {
        if (Main.layoutManager._startingUp)
            return false;
        Main.overview.hide();
        return !Main.overview.visible && !Main.overview.animationInProgress;
    })()"""), timeout=20, interval=0.5)


def display_config(session, method, *arguments):
    return session.run(["gdbus", "call", "--session", "--dest", DISPLAY_CONFIG[0],
                        "--object-path", DISPLAY_CONFIG[1], "--method",
                        f"{DISPLAY_CONFIG[0]}.{method}", *arguments]).stdout


def logical_layout(session):
    """Whether the monitors are laid out in logical pixels (GNOME Shell 50): the shell then
    keeps its own sizes and draws them at the monitor's scale, where in physical pixels (43,
    48) it multiplies its sizes by the scale."""
    state = display_config(session, "GetCurrentState")
    return int(re.search(r"'layout-mode': <uint32 (\d+)>", state)[1]) == 1


def set_scale(session, scale):
    """Sets the monitor's scale as GNOME's Displays settings do, for this session alone."""
    state = display_config(session, "GetCurrentState")
    if float(re.search(r"\], \[\(-?\d+, -?\d+, ([\d.]+), uint32", state)[1]) == scale:
        return
    serial = re.match(r"\(uint32 (\d+),", state)[1]
    connector = re.search(r"\(\('([^']+)', '[^']*', '[^']*', '[^']*'\), \[", state)[1]
    mode = re.search(r"\('([^']+)', \d+, \d+, [\d.]+, [\d.]+, \[[\d., ]*\], \{[^}]*"
                     r"'is-current': <true>", state)[1]
    display_config(session, "ApplyMonitorsConfig", serial, "1",
                   f"[(0, 0, {scale:.1f}, 0, true, [('{connector}', '{mode}', @a{{sv}} {{}})])]",
                   "@a{sv} {}")


class Sizes:
    """The scale and the text scaling in use, and what the top bar's labels are to measure at
    each: the clock's text size at the start is the base."""

    def __init__(self, session):
        self.session = session
        self.base = session.eval(MEASURE)["clock_font_pixels"]
        self.logical = logical_layout(session)
        self.text_scale = 1.0

    def units(self, scale):
        """The stage's pixels to a logical pixel at the scale."""
        return 1 if self.logical else scale

    def set_text_scale(self, text_scale):
        # Each setting is written once for each value: the shell's settings thread has been
        # seen to spin on a quick run of writes, on a busy machine.
        if text_scale != self.text_scale:
            self.session.gsettings(INTERFACE, "text-scaling-factor", str(text_scale))
            self.text_scale = text_scale

    def show(self, scale):
        """Sets the scale and waits until the top bar's labels have the size the clock's text
        has at it and the text scaling; returns them measured."""
        set_scale(self.session, scale)
        units = self.units(scale)
        wanted = self.font(scale)

        def applied():
            found = self.session.eval(MEASURE)
            return found if (found["scale"] == units
                             and found["stage_width"] == MONITOR[0] * units // scale
                             and abs(found["clock_font_pixels"] - wanted) < 0.5
                             and len(found["labels"]) == 3
                             and all(label["settled"] for label in found["labels"])) else None
        return e2e.wait_for(f"the top bar at scale {scale}, text {self.text_scale}", applied,
                            timeout=20)

    def font(self, scale):
        """The text size, in the stage's pixels, of the clock and the labels."""
        return self.base * self.units(scale) * self.text_scale


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check_fits(found, wanted_font, scale, text_scale):
    """Each label has the size the shell gives the clock's text, shows its whole text in its
    own place, inside the top bar and clear of the parts beside it."""
    px, py, pw, ph = found["panel"]
    problems = []
    for label in found["labels"]:
        x, y, width, height = label["box"]
        text_width, text_height = label["text_size"]
        where = f"{label['text']!r} at scale {scale}, text {text_scale}"
        if abs(label["font_pixels"] - wanted_font) >= 0.5:
            problems.append(f"{where}: text of {label['font_pixels']:.1f} px, not "
                            f"{wanted_font:.1f} px as the clock's")
        if label["ellipsized"] or text_width > width + 0.5 or text_height > height + 0.5:
            problems.append(f"{where}: {text_width:g}x{text_height:g} px of text in a "
                            f"{width:g}x{height:g} px label")
        if x < px or y < py or x + width > px + pw or y + height > py + ph:
            problems.append(f"{where}: {label['box']} outside the top bar {found['panel']}")
        for side in found["sides"]:
            if overlaps(label["box"], side):
                problems.append(f"{where}: over the top bar's side {side}")
    assert not problems, "\n".join(problems)


def read_png(path):
    """The picture's width and its rows of (r, g, b) pixels, from an 8-bit PNG without
    interlacing, as GNOME Shell writes its screenshots."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    position, compressed, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
        position += 12 + length
    width, height, depth, colour_type, _, _, interlaced = header
    channels = {2: 3, 6: 4}.get(colour_type)
    assert depth == 8 and channels and not interlaced, f"{path}: a PNG of another kind {header}"
    raw = zlib.decompress(b"".join(compressed))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride) if kind else ():
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            else:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, rows


def measure_contrast(session, found, path):
    """Takes a picture of the top bar around the labels and gives, for each label, the text's
    colour, the panel's behind it and their contrast: the panel's is the colour most of the
    label's box has, the text's the one that stands out from it most."""
    boxes = [label["box"] for label in found["labels"]]
    left = max(0, min(x for x, _, _, _ in boxes) - 4)
    right = min(found["stage_width"], max(x + width for x, _, width, _ in boxes) + 4)
    panel = found["panel"]
    left, top, area_width, _ = session.screenshot(path, (left, panel[1], right - left,
                                                         panel[3]))
    picture_width, rows = read_png(path)
    # The picture has the monitor's pixels, more than the stage's where those are logical.
    ratio = picture_width / area_width
    results = []
    for label, (x, y, width, height) in zip(found["labels"], boxes):
        pixels = [pixel for row in rows[round((y - top) * ratio):round((y - top + height) * ratio)]
                  for pixel in row[round((x - left) * ratio):round((x - left + width) * ratio)]]
        counts = {}
        for pixel in pixels:
            counts[pixel] = counts.get(pixel, 0) + 1
        background, text = background_and_text(counts)
        results.append((label["text"], text, background, contrast(text, background)))
    os.remove(path)
    return results


def hex_colour(colour):
    return "#" + "".join(f"{value:02x}" for value in colour)


def pictures(session, sizes, folder):
    """A picture of the top bar in each style the shell has, at each scale, and each label's
    contrast in it."""
    seen = set()
    # A new session's own.
    settings = {"color-scheme": "default", "high-contrast": False}
    for style, colour_scheme, high_contrast in STYLES:
        if colour_scheme and settings["color-scheme"] != colour_scheme:
            session.gsettings(INTERFACE, "color-scheme", f"'{colour_scheme}'")
            settings["color-scheme"] = colour_scheme
        if settings["high-contrast"] != high_contrast:
            session.gsettings(*HIGH_CONTRAST, "true" if high_contrast else "false")
            settings["high-contrast"] = high_contrast
        e2e.wait_for(f"the {style} style", lambda: session.eval(STYLE_TAKEN.format(
            scheme=settings["color-scheme"].upper().replace("-", "_"),
            high_contrast="true" if high_contrast else "false")), timeout=10)
        leave_overview(session)
        stylesheet = session.eval(MEASURE)["stylesheet"]
        if stylesheet in seen:
            print(f"no {style} style of its own ({stylesheet})")
            continue
        seen.add(stylesheet)
        for scale in SCALES:
            found = sizes.show(scale)
            check_fits(found, sizes.font(scale), scale, sizes.text_scale)
            name = f"top-bar-scale-{scale}-{stylesheet.removesuffix('.css')}.png"
            session.screenshot(os.path.join(folder, name))
            print(f"scale {scale}, {style} ({stylesheet}, panel "
                  f"{hex_colour(found['panel_colour'][:3])} alpha {found['panel_colour'][3]}): "
                  f"{os.path.join(folder, name)}")
            measured = measure_contrast(session, found, os.path.join(folder, "contrast.png"))
            for label, (text, colour, behind, ratio) in zip(found["labels"], measured):
                print(f"    {text!r}: {hex_colour(colour)} on {hex_colour(behind)}, contrast "
                      f"{ratio:.1f}:1 (the style's {hex_colour(label['colour'])}, "
                      f"{contrast(label['colour'], found['panel_colour'][:3]):.1f}:1)")
                assert ratio >= LEAST_CONTRAST, (
                    f"{text!r} at scale {scale} in the {style} style: contrast {ratio:.1f}:1")


def test(program, extension, uuid, folder):
    folder = os.path.abspath(folder)
    with ShellSession(program, extension, uuid,
                      monitor=f"{MONITOR[0]}x{MONITOR[1]}") as session:
        now = datetime.now(timezone.utc)
        # A line with every unit, beside a further event's name and line.
        session.write_event("tarrowby", now + timedelta(days=30, hours=5, minutes=7))
        session.write_event("holiday", now + timedelta(days=12), seconds=False)
        session.set_events(["holiday"])
        session.start()
        session.wait_for_state(shell_session.ENABLED)
        e2e.wait_for("both countdowns", lambda: all(
            e2e.countdown_seconds(entry["line"]) for entry in session.top_bar().values()),
            timeout=20)
        leave_overview(session)

        sizes = Sizes(session)
        for text_scale in TEXT_SCALES:
            sizes.set_text_scale(text_scale)
            for scale in SCALES:
                found = sizes.show(scale)
                check_fits(found, sizes.font(scale), scale, text_scale)
                # The monitor's pixels to the stage's.
                ratio = scale // sizes.units(scale)
                print(f"scale {scale}, text {text_scale}: top bar {found['panel'][3] * ratio:g} "
                      "pixels high, labels of " + ", ".join(
                          f"{label['text_size'][0] * ratio:g}x{label['text_size'][1] * ratio:g}"
                          for label in found["labels"]))
        sizes.set_text_scale(1.0)
        pictures(session, sizes, folder)
        session.check_no_errors()


if __name__ == "__main__":
    shell_session.main(test, ["built tarrowby", "extension folder", "uuid", "picture folder"])
