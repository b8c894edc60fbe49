#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The window keeps its size when it is restored from the task bar, on a first run (which lays
the controls out before the window is first shown) and on the next (which remembers the size in
the user's cache folder), and stays minimised until then; on a display at 200 % as well, whose
size is remembered beside the other."""

import re

import e2e_support as e2e


def client_size(session, window):
    out = session.run(["xdotool", "getwindowgeometry", window]).stdout
    match = re.search(r"Geometry: (\d+)x(\d+)", out)
    assert match, f"no geometry in {out!r}"
    return int(match[1]), int(match[2])


def fixed_size(session, window):
    """The size the window's controls fix it at, once they are built: until then the window
    has no minimum size for the window manager."""
    out = session.run(["xprop", "-id", window, "WM_NORMAL_HINTS"], check=False).stdout
    match = re.search(r"program specified minimum size: (\d+) by (\d+)", out)
    return (int(match[1]), int(match[2])) if match else None


def check_restore(session, run, dpi=None):
    """Starts the program, on a display of `dpi` dots per inch (as GNOME sets Xft.dpi for its
    scale) or the usual one, and returns the window's size in pixels, the same minimised and
    restored."""
    session.set_x_resources(f"Xft.dpi:\t{dpi}\n" if dpi else "")
    program = session.start()
    e2e.wait_for(f"the window minimised ({run})", lambda: program.state() == "Iconic")
    window = program.window()
    before = client_size(session, window)
    assert fixed_size(session, window) is None, f"{run}: controls built before the restore"
    program.activate()
    fixed = e2e.wait_for(f"the controls built ({run})", lambda: fixed_size(session, window))
    after = e2e.wait_for(f"the window at the controls' size ({run})",
                         lambda: (size := client_size(session, window)) == fixed and size)
    assert after == before, f"{run}: {before[0]} x {before[1]} minimised, " \
                            f"{after[0]} x {after[1]} restored"
    program.stop()
    return before


def test(session):
    first = check_restore(session, "first run")
    memory = session.path(".cache", "Tarrowby", "window-size")
    assert e2e.read_text(memory), "the first run kept no window size"
    # Qt lays the window out at 200 % without hinting its fonts: a size of its own, which a size
    # remembered at 100 % would clip or leave too loose.
    doubled = check_restore(session, "first run at 200 %", dpi=192)
    assert doubled[0] > 1.8 * first[0], f"{doubled} at 200 %, {first} at 100 %"
    later = check_restore(session, "later run")
    assert later == first, f"first run {first}, later run {later}"
    doubled_later = check_restore(session, "later run at 200 %", dpi=192)
    assert doubled_later == doubled, f"first run {doubled}, later run {doubled_later} at 200 %"
    kept = e2e.read_text(memory).splitlines()
    assert len(kept) == 2, f"the sizes kept for the two scales: {kept}"


if __name__ == "__main__":
    e2e.main(test)
