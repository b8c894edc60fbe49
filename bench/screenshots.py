#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Runs build/tarrowby under Xvfb with IceWM and saves PNG screenshots of the restored main
window and of the About dialog (opened by clicking the window's About button), at the usual
font resolution and at a large one, so that anyone can look for clipped text. With --language,
in a session of that language (Japanese wants fonts-noto-cjk for its glyphs).

Run by hand after a build (scripts/install-deps.sh bench installs ImageMagick's import):

    bench/screenshots.py [--build build] [--out build/screenshots] [--language de]
"""

import argparse
import os
import re
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import e2e_support as e2e  # noqa: E402

# Font resolutions to show the window at: the usual 96 dots per inch and a large 144.
FONT_DPIS = (96, 144)


def geometry(session, wid):
    out = session.run(["xdotool", "getwindowgeometry", "--shell", wid]).stdout
    values = dict(re.findall(r"(\w+)=(\d+)", out))
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def about_dialog(session):
    # Its title names the program in every language; the main window's is the countdown.
    found = session.run(["xdotool", "search", "--onlyvisible", "--name", "Tarrowby"],
                        check=False).stdout.split()
    return found[0] if found else None


def open_about(session, window, right_to_left):
    """Clicks the About button: the last button of the bottom row, at the right, or at the left
    in a mirrored window. Its exact place depends on the fonts, so the click walks up that side
    of the window from the bottom edge until the dialog opens."""
    x, y, width, height = geometry(session, window)
    across = width * (15 if right_to_left else 85) // 100
    for up in range(6, height // 4, 4):
        session.run(["xdotool", "mousemove", "--sync", str(x + across),
                     str(y + height - up), "click", "1"])
        try:
            return e2e.wait_for("the About dialog", lambda: about_dialog(session), timeout=0.5)
        except AssertionError:
            continue
    raise AssertionError("no About dialog after clicks all along the bottom row")


def shoot(session, wid, path):
    # -frame takes the window manager's frame too, so the title shows.
    session.run(["import", "-frame", "-window", wid, path])
    print(f"saved {path}")


def screenshots(session, out, dpi, language):
    env = {"QT_FONT_DPI": str(dpi)}
    if language:
        env.update(LANGUAGE=language, LANG=f"{language}.UTF-8", LC_ALL="")
    program = session.start(extra_env=env)
    window = program.window()
    program.activate()
    time.sleep(0.5)  # let the first paint finish before the picture is taken
    suffix = f"{language}-{dpi}dpi" if language else f"{dpi}dpi"
    shoot(session, window, os.path.join(out, f"main-window-{suffix}.png"))

    dialog = open_about(session, window, language == "ar")
    time.sleep(0.5)
    shoot(session, dialog, os.path.join(out, f"about-dialog-{suffix}.png"))
    # The About dialog is still open and holds back a close of the window.
    session.stop(program.process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--out", default=None)
    parser.add_argument("--language", default=None,
                        help="a translation to show, such as de, ja or ar")
    args = parser.parse_args()
    if shutil.which("import") is None:
        sys.exit("ImageMagick's import is missing: run scripts/install-deps.sh bench")
    out = os.path.abspath(args.out or os.path.join(args.build, "screenshots"))
    os.makedirs(out, exist_ok=True)
    program = os.path.abspath(os.path.join(args.build, "tarrowby"))
    for dpi in FONT_DPIS:
        with e2e.Session(program) as session:
            screenshots(session, out, dpi, args.language)
    return 0


if __name__ == "__main__":
    sys.exit(main())
