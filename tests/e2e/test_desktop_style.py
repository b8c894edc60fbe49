#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The window takes the desktop's light or dark style: KDE's colour scheme, and GNOME's
preference from the desktop portal where Qt reads it (6.11's GNOME theme does; 6.8 reads it
through its GTK theme only; 6.4 not at all), at the start and when it changes while the program
runs. Each is measured in a picture of the real window: the window's own colour, and its text
at 4.5:1 or more against it. The pictures are kept where the tests' picture folder is given."""

import collections
import os
import signal
import sys

try:
    import gi
except ModuleNotFoundError:
    # Debian's python3-gi serves Debian's own interpreter, whichever Python comes first on the
    # path.
    if sys.executable != "/usr/bin/python3" and os.access("/usr/bin/python3", os.X_OK):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
from gi.repository import GdkX11, Gdk  # noqa: E402

import e2e_support as e2e  # noqa: E402
from session_bus import SessionBus  # noqa: E402
from wcag_contrast import background_and_text, contrast, luminance  # noqa: E402

PORTAL = "org.freedesktop.portal.Desktop"
PREFER_DARK, PREFER_LIGHT = 1, 2
# KDE's Breeze Dark, as Plasma writes it into kdeglobals.
BREEZE_DARK = """\
[General]
ColorScheme=BreezeDark

[Colors:Window]
BackgroundNormal=32,35,38
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=20,22,24
ForegroundNormal=252,252,252

[Colors:Button]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
"""
# A colour drawn on fewer pixels is an edge's blend, not a text's or a field's own colour.
LEAST_PIXELS = 20


class Look:
    """A picture of the window, as far as its style shows: the colour most of it has, and the
    colour that stands out most from that (its text). True when it is the style `dark` asks
    for, with text that reads."""

    def __init__(self, pixbuf, dark):
        self.pixbuf = pixbuf
        counts = collections.Counter()
        if pixbuf is not None:
            data, channels, stride = pixbuf.get_pixels(), pixbuf.get_n_channels(), \
                pixbuf.get_rowstride()
            for y in range(pixbuf.get_height()):
                row = y * stride
                for x in range(pixbuf.get_width()):
                    offset = row + x * channels
                    counts[bytes(data[offset:offset + 3])] += 1
        self.background, self.text = (0, 0, 0), None
        if counts:
            background, text = background_and_text(counts, LEAST_PIXELS)
            self.background, self.text = tuple(background), text and tuple(text)
        self.contrast = contrast(self.text, self.background) if self.text else 1.0
        self.is_dark = luminance(self.background) < 0.2
        self.wanted_dark = dark

    def __bool__(self):
        return self.is_dark == self.wanted_dark and self.contrast >= 4.5

    def __repr__(self):
        return f"window #{bytes(self.background).hex()}, " \
               f"text #{bytes(self.text or (0, 0, 0)).hex()} at {self.contrast:.1f}:1"


class WindowCamera:
    """Takes pictures of windows on the session's display."""

    def __init__(self, session):
        self.display = GdkX11.X11Display.open(session.env["DISPLAY"])
        if self.display is None:
            raise AssertionError("could not open the display for pictures")

    def look(self, window, dark):
        gdk_window = GdkX11.X11Window.foreign_new_for_display(self.display, int(window, 0))
        pixbuf = None
        if gdk_window is not None:
            pixbuf = Gdk.pixbuf_get_from_window(gdk_window, 0, 0, gdk_window.get_width(),
                                                gdk_window.get_height())
        return Look(pixbuf, dark)


def wait_for_style(camera, program, dark, what):
    kind = "dark" if dark else "light"
    look = e2e.wait_for(f"the window {kind}: {what}",
                        lambda: camera.look(program.window(), dark), timeout=20, interval=0.25)
    print(f"{what}: {kind}, {look!r}")
    folder = os.environ.get("TARROWBY_TEST_PICTURES")
    if folder:
        os.makedirs(folder, exist_ok=True)
        name = "window-desktop-" + "-".join(what.replace("'", "").split()) + ".png"
        look.pixbuf.savev(os.path.join(folder, name), "png", [], [])
    return look


def wait_for_quietly(predicate, timeout):
    try:
        return e2e.wait_for("", predicate, timeout=timeout, interval=0.1)
    except AssertionError:
        return False


def start_shown(session, extra_env):
    program = session.start(extra_env=extra_env)
    program.activate()
    return program


class Portal:
    """The fake desktop portal, with its preference in a file that the test changes."""

    def __init__(self, session, bus, preference):
        self.session = session
        self.file = os.path.join(session.root, "color-scheme")
        self.set(preference, announce=False)
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "desktop_portal.py")
        self.process = session.spawn([sys.executable, script, self.file], log="portal.log")
        e2e.wait_for("the portal on the session bus", lambda: bus.has_owner(PORTAL))

    def asked(self):
        """Whether the program has asked for the preference."""
        return "asked " in (e2e.read_text(os.path.join(self.session.root, "portal.log")) or "")

    def set(self, preference, announce=True):
        with open(self.file + ".new", "w", encoding="utf-8") as f:
            f.write(f"{preference}\n")
        os.replace(self.file + ".new", self.file)
        if announce:
            self.process.send_signal(signal.SIGUSR1)


def test(session):
    camera = WindowCamera(session)

    program = start_shown(session, {})
    wait_for_style(camera, program, False, "no desktop style")
    program.stop()

    with open(os.path.join(session.config, "kdeglobals"), "w", encoding="utf-8") as f:
        f.write(BREEZE_DARK)
    program = start_shown(session, {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"})
    wait_for_style(camera, program, True, "KDE's Breeze Dark")
    program.stop()

    bus = SessionBus(session)
    portal = Portal(session, bus, PREFER_DARK)
    gnome = {"XDG_CURRENT_DESKTOP": "GNOME"}
    program = start_shown(session, gnome)
    # Qt asks while it starts, before the window is shown: a moment more is for the log.
    if not wait_for_quietly(portal.asked, 3):
        program.stop()
        print(f"Qt {sys.argv[2]} asks the portal for no light or dark preference here: "
              "GNOME's preference is not tried")
        return
    wait_for_style(camera, program, True, "GNOME's dark preference")
    program.stop()

    portal.set(PREFER_LIGHT, announce=False)
    program = start_shown(session, gnome)
    wait_for_style(camera, program, False, "GNOME's light preference")
    portal.set(PREFER_DARK)
    wait_for_style(camera, program, True, "GNOME turned dark while the window is open")
    portal.set(PREFER_LIGHT)
    wait_for_style(camera, program, False, "GNOME turned light again")
    program.stop()


if __name__ == "__main__":
    e2e.main(test)
