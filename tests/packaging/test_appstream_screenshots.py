#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The screenshots that software centres show beside the AppStream metainfo, taken from the
built program as the other end-to-end tests run it: the window, restored on an X display under
IceWM, whose task bar shows the countdown in its title; and GNOME's top bar with the countdowns
of three events and the extension's menu open, in a headless GNOME Shell. Each is a picture of
the size the metainfo names (16:9, as software centres want), of the countdown the program
prints, and not a blank screen. scripts/release.sh publishes them beside each release's files.

    test_appstream_screenshots.py <tarrowby> <extension folder> <uuid> <screen_picture>
                                  <metainfo> <out folder>
"""

import os
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from datetime import datetime, timedelta, timezone

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))
sys.path.insert(0, str(HERE.parent / "gnome_shell"))
import e2e_support as e2e  # noqa: E402
import shell_session  # noqa: E402

# The X display's screen is 1280x1024; the picture is its lower part, with IceWM's task bar.
X_SCREEN_HEIGHT = 1024
CLOCK = "2026-07-05 10:00:00"
# A picture of fewer colours is an empty screen with little on it.
FEWEST_COLOURS = 64

OPEN_MENU = """(() => {
    const indicator = Main.panel.statusArea[UUID];
    if (!indicator)
        return false;
    if (Main.overview.visible)
        Main.overview.hide();
    if (!indicator.menu.isOpen)
        indicator.menu.open(false);
    return indicator.menu.isOpen && !Main.overview.visible;
})()"""


def wanted_pictures(metainfo):
    """{name: (width, height)} of the screenshots the metainfo shows, by the end of their URLs
    (tarrowby-<version>-<name>.png)."""
    wanted = {}
    for image in ET.parse(metainfo).getroot().iter("image"):
        match = re.search(r"/tarrowby-[0-9.]+-([a-z-]+)\.png$", image.text or "")
        assert match, f"a screenshot URL of another form: {image.text}"
        wanted[match[1]] = (int(image.get("width")), int(image.get("height")))
    assert wanted, "the metainfo shows no screenshot"
    return wanted


def describe(helper, path):
    """(width, height, colours) of a picture."""
    described = subprocess.run([helper, "describe", str(path)], capture_output=True, text=True,
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=60)
    assert described.returncode == 0, described.stderr
    return tuple(map(int, described.stdout.split()))


def check_picture(helper, path, size):
    width, height, colours = describe(helper, path)
    assert (width, height) == size, f"{path.name} is {width}x{height}, the metainfo says {size}"
    assert colours >= FEWEST_COLOURS, f"{path.name} has {colours} colours: an empty screen"
    print(f"{path}: {width}x{height}, {colours} colours")


def window_picture(program, helper, path, size):
    width, height = size
    with e2e.Session(program) as session:
        e2e.write_settings(session.settings_path(), {
            "StartDate": "August 4, 2026  3:30:00 PM",
            "Signature": "Jane Doe <jane@example.org>",
            "Filename": session.path("signature.txt"),
            "ShowHours": "1",
            "ShowMinutes": "1",
            "ShowSeconds": "0",
            "Icon": "",
        })
        started = session.start(clock=CLOCK)
        started.activate()
        window = started.window()
        # The window in the middle of the picture, above the task bar.
        geometry = session.run(["xdotool", "getwindowgeometry", "--shell", window]).stdout
        values = dict(re.findall(r"(\w+)=(\d+)", geometry))
        top = X_SCREEN_HEIGHT - height
        x = max(0, (width - int(values["WIDTH"])) // 2)
        y = top + max(0, (height - 40 - int(values["HEIGHT"])) // 2)
        session.run(["xdotool", "windowmove", window, str(x), str(y)], check=False)
        title = e2e.wait_for("the countdown as the title", lambda: (
            started.title() if e2e.countdown_seconds(started.title()) else None))
        assert title == "30 Days 5 Hours 30 Minutes To Go!", title

        def placed():
            geometry = session.run(["xdotool", "getwindowgeometry", "--shell", window]).stdout
            return abs(int(dict(re.findall(r"(\w+)=(\d+)", geometry))["Y"]) - y) <= 50
        e2e.wait_for("the window in its place", placed, timeout=10)

        # The picture once the window has been painted in its place: two grabs alike, and
        # not of an empty screen.
        grabbed = []

        def settled():
            result = session.run([helper, "grab", str(path), "0", str(top), str(width),
                                  str(height)], check=False)
            assert result.returncode == 0, result.stderr
            grabbed.append(result.stdout.split())
            return (len(grabbed) > 1 and grabbed[-1] == grabbed[-2]
                    and int(grabbed[-1][2]) >= FEWEST_COLOURS)
        e2e.wait_for("a settled picture of the window", settled, timeout=20, interval=0.3)
        check_picture(helper, path, size)
        started.stop()


def top_bar_picture(program, extension, uuid, helper, path, size):
    width, height = size
    with shell_session.ShellSession(program, extension, uuid) as session:
        now = datetime.now(timezone.utc)
        session.write_event("tarrowby", now + timedelta(days=30, hours=5))
        session.write_event("holiday", now + timedelta(days=12), seconds=False)
        session.write_event("exams", now + timedelta(days=3, hours=2), seconds=False)
        session.set_events(["holiday", "exams"])
        session.start()
        session.wait_for_state(shell_session.ENABLED)
        e2e.wait_for("the countdowns in the top bar", lambda: all(
            e2e.countdown_seconds(shown["line"]) for shown in session.top_bar().values())
            and len(session.top_bar()) == 3, timeout=30)
        e2e.wait_for("the menu open", lambda: session.eval(OPEN_MENU), timeout=10)
        line = session.top_bar()[uuid]["line"]
        assert e2e.countdown_seconds(line), line

        # A loaded shell may hand over a frame it has not painted yet, all one colour: such a
        # picture is taken again.
        def painted():
            path.unlink(missing_ok=True)
            session.run(["gdbus", "call", "--session", "--dest", "org.gnome.Shell.Screenshot",
                         "--object-path", "/org/gnome/Shell/Screenshot", "--method",
                         "org.gnome.Shell.Screenshot.ScreenshotArea", "0", "0", str(width),
                         str(height), "false", str(path)])
            e2e.wait_for("the screenshot file",
                         lambda: path.is_file() and path.stat().st_size > 0)
            return describe(helper, path)[2] >= FEWEST_COLOURS
        e2e.wait_for("a painted picture of the top bar", painted, timeout=30, interval=0.5)
        check_picture(helper, path, size)
        print(f"the top bar showed: {line}")


def main():
    if len(sys.argv) != 7:
        sys.exit("usage: " + __doc__.rsplit("\n\n", 1)[1].strip())
    program, extension, uuid, helper, metainfo, out = sys.argv[1:]
    helper = os.path.abspath(helper)
    out = pathlib.Path(out)
    out.mkdir(parents=True, exist_ok=True)
    wanted = wanted_pictures(metainfo)
    assert set(wanted) == {"window", "top-bar"}, f"the metainfo shows {sorted(wanted)}"
    window_picture(program, helper, out / "window.png", wanted["window"])
    top_bar_picture(program, extension, uuid, helper, out / "top-bar.png", wanted["top-bar"])
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
