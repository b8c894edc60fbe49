#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The tray icon in an XEmbed system tray (IceWM's), where no tray reads items from the session
bus: a click brings the window back, and its context menu shows the window again or quits, which
ends the program as its Exit does. Given the built fake watcher, a StatusNotifierWatcher with no
host runs on the bus, as KDE's daemon does in a session whose tray is XEmbed's: the program's
own item shows nowhere there, nor would Qt's tray icon from Qt 6.5 on, which goes to any watcher,
and the icon comes all the same.

    test_tray_icon.py <tarrowby> [<fake_status_notifier_watcher>]
"""

import re
import sys

import e2e_support as e2e
from session_bus import SessionBus


def tray_icon(session, program):
    """The program's icon in the tray: a small window of its own that the tray, not the window
    manager, holds (it has no window-manager state), shown."""
    found = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                        check=False)
    for wid in found.stdout.split():
        embedded = session.run(["xprop", "-id", wid, "_XEMBED_INFO"], check=False).stdout
        if "=" in embedded and session.window_state(wid) is None:
            return wid
    return None


def popup_menu(session, program, icon):
    """The open menu: a shown window of the program's that, like the tray icon, no window
    manager holds, other than the icon."""
    found = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                        check=False)
    for wid in found.stdout.split():
        info = session.run(["xwininfo", "-id", wid], check=False).stdout
        if wid != icon and "Override Redirect State: yes" in info:
            return wid
    return None


def pick(session, program, icon, keys):
    """Opens the icon's context menu with the right button and picks an entry by keys."""
    def menu_open():
        if not popup_menu(session, program, icon):
            session.run(["xdotool", "mousemove", "--window", icon, "8", "8", "click", "3"],
                        check=False)
        return popup_menu(session, program, icon)
    e2e.wait_for("the tray icon's menu", menu_open, interval=0.5)
    session.run(["xdotool", "key", "--delay", "100"] + keys + ["Return"])


def minimise(session, program):
    session.run(["xdotool", "windowminimize", program.window()], check=False)
    e2e.wait_for("the window to be minimised", lambda: program.state() == "Iconic")


def test(session):
    bus = SessionBus(session)
    if len(sys.argv) > 2:
        session.spawn([sys.argv[2]], log="watcher.log")
        e2e.wait_for("the watcher on the bus",
                     lambda: bus.has_owner("org.kde.StatusNotifierWatcher"))
    program = session.start()
    e2e.wait_for("the window to start minimised", lambda: program.state() == "Iconic")
    icon = e2e.wait_for("the tray icon", lambda: tray_icon(session, program))
    assert re.match(r"^\d+ Days? To Go!$", program.title()), program.title()

    session.run(["xdotool", "mousemove", "--window", icon, "8", "8", "click", "1"])
    e2e.wait_for("a click on the icon to restore the window", lambda: program.state() == "Normal")

    minimise(session, program)
    # Down from nothing picks the first entry, Up the last.
    pick(session, program, icon, ["Down"])
    e2e.wait_for("Show the Window to restore the window", lambda: program.state() == "Normal")

    minimise(session, program)
    pick(session, program, icon, ["Up"])
    try:
        status = program.process.wait(timeout=20)
    except Exception:
        raise AssertionError("Quit did not end the program")
    assert status == 0, f"the program ended with status {status} after Quit"


if __name__ == "__main__":
    e2e.main(test, system_tray=True)
