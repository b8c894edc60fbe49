#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Every control of the window and of the About dialog as AT-SPI gives it to a screen reader:
each has a name and a role, the window carries the countdown, and each control is reached and
used from the keyboard alone: by Tab from where the window puts the focus, or by its access key
(which is the way to what a file dialog's return to OK and the About button's place outside the
tab order leave beyond Tab)."""

import os
import sys

import e2e_support as e2e

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen_reader  # noqa: E402

CLOCK = "2026-07-05 10:00:00"
SETTINGS = {
    "StartDate": "July 5, 2029  10:00:00 AM",
    "Signature": "Anna",
    "ShowHours": "1",
    "ShowMinutes": "0",
    "ShowSeconds": "0",
    "Icon": "",
}
# The window's controls that take the focus, by role and name, as a screen reader says them.
WINDOW_CONTROLS = {
    ("text", "Event Date:"), ("text", "Usenet Signature:"), ("text", "Signature Filename:"),
    ("push button", "Choose Icon"), ("text", "Icon Filename:"),
    ("check box", "Show Hours"), ("check box", "Show Minutes"), ("check box", "Show Seconds"),
    ("push button", "OK"), ("push button", "Undo"), ("push button", "Exit"),
    ("push button", "About"),
}
ABOUT_CONTROLS = {("push button", "OK"), ("image", "Tarrowby"),
                  ("push button", "System Info...")}


# The main window is a frame where Qt announces no new titles (6.4) and keeps Qt's own role, a
# filler, where it does (see the window's accessible roles).
MAIN_WINDOW = ("frame", "filler")


def top_level(session, window, roles, whole=False):
    """The program's top-level object of one of `roles` that is showing, or None; `whole`: with
    every object in it."""
    roles = (roles,) if isinstance(roles, str) else roles
    windows = screen_reader.accessible_windows(session.env, window.pid) or []
    if not any(node["role"] in roles and "showing" in node["states"] for node in windows):
        return None
    if not whole:
        return True
    tree = screen_reader.accessible_tree(session.env, window.pid) or {"children": []}
    return next((node for node in tree["children"]
                 if node["role"] in roles and "showing" in node["states"]), None)


def role_of(node):
    # AT-SPI 2.56 (Debian 13) calls a push button a button.
    return "push button" if node["role"] == "button" else node["role"]


def focusable(node):
    return {(role_of(n), n["name"]) for n in screen_reader.walk(node)
            if "focusable" in n["states"] and "showing" in n["states"]}


def focused(session, window):
    """The role and name of the control that has the focus, and whether it is checked."""
    node = screen_reader.focused_object(session.env, window.pid)
    return (role_of(node), node["name"], "checked" in node["states"]) if node else None


def press(session, window, keys, role, name, checked=None):
    """Presses `keys` and waits until the focus is on the control of that role and name (and,
    for a check box, in that state)."""
    session.run(["xdotool", "key", "--delay", "50", *keys])

    def arrived():
        now = focused(session, window)
        return now and now[:2] == (role, name) and (checked is None or now[2] == checked)
    e2e.wait_for(f"{' '.join(keys)} to reach {role} {name!r}", arrived, interval=0.2)


def file_dialog_round(session, window, key, box):
    """The box's access key opens its file dialog, as its focus does; Esc closes it (and says
    No to the question after the icon's) and the focus is back on OK."""
    session.run(["xdotool", "key", "--delay", "50", key])
    e2e.wait_for(f"{key} to open the dialog of {box!r}",
                 lambda: top_level(session, window, "dialog"))

    def back_on_ok():
        if top_level(session, window, "dialog") or top_level(session, window, "alert"):
            session.run(["xdotool", "key", "Escape"])
            return False
        return (focused(session, window) or ())[:2] == ("push button", "OK")
    e2e.wait_for("the dialogs to close and the focus to be back on OK", back_on_ok, interval=0.5)


def test(session):
    e2e.write_settings(session.settings_path(), dict(SETTINGS, Filename=session.path("sig.txt")))
    with screen_reader.AccessibilityBus(session.env, session.root) as bus:
        session.env.update(bus.env)
        window = session.start(clock=CLOCK, moving=True)
        window.activate()
        frame = e2e.wait_for("the window on AT-SPI",
                             lambda: top_level(session, window, MAIN_WINDOW, whole=True))

        # Named by the countdown, which its label carries too; every control named.
        assert e2e.countdown_seconds(frame["name"]), frame["name"]
        labels = [n["name"] for n in screen_reader.walk(frame) if n["role"] == "label"]
        assert any(e2e.countdown_seconds(label) for label in labels), labels
        assert focusable(frame) == WINDOW_CONTROLS, focusable(frame) ^ WINDOW_CONTROLS

        # From OK, where the window puts the focus, Tab goes on to the boxes.
        e2e.wait_for("the focus on OK",
                     lambda: (focused(session, window) or ())[:2] == ("push button", "OK"))
        press(session, window, ["Tab"], "push button", "Undo")
        press(session, window, ["Tab"], "text", "Event Date:")
        press(session, window, ["alt+s"], "text", "Usenet Signature:")
        press(session, window, ["alt+e"], "text", "Event Date:")
        # A check box's key toggles it; Tab goes on over the boxes that are enabled to the icon.
        press(session, window, ["alt+h"], "check box", "Show Hours", checked=False)
        press(session, window, ["alt+h"], "check box", "Show Hours", checked=True)
        press(session, window, ["alt+m"], "check box", "Show Minutes", checked=True)
        press(session, window, ["alt+c"], "check box", "Show Seconds", checked=True)
        press(session, window, ["Tab"], "push button", "Choose Icon")
        # A button's key presses it: Undo puts the stored units back, minutes and seconds off.
        session.run(["xdotool", "key", "alt+u"])
        e2e.wait_for("Undo to put the units back", lambda: not any(
            n["name"] == "Show Minutes" and "checked" in n["states"]
            for n in screen_reader.walk(top_level(session, window, MAIN_WINDOW, whole=True))))
        file_dialog_round(session, window, "alt+f", "Signature Filename:")
        file_dialog_round(session, window, "alt+i", "Icon Filename:")

        # About is out of the tab order; its key opens the dialog, whose controls have names
        # and take the focus in turn, and which Esc closes.
        session.run(["xdotool", "key", "alt+a"])
        about = e2e.wait_for("the About dialog",
                             lambda: top_level(session, window, "dialog", whole=True))
        assert about["name"] == "About Tarrowby", about["name"]
        assert focusable(about) == ABOUT_CONTROLS, focusable(about) ^ ABOUT_CONTROLS
        e2e.wait_for("the focus on the dialog's OK",
                     lambda: (focused(session, window) or ())[:2] == ("push button", "OK"))
        press(session, window, ["Tab"], "image", "Tarrowby")
        press(session, window, ["Tab"], "push button", "System Info...")
        session.run(["xdotool", "key", "Escape"])
        e2e.wait_for("the About dialog to close",
                     lambda: top_level(session, window, "dialog") is None)

        # Exit's key ends the program, as the button does.
        e2e.wait_for("the focus back in the window", lambda: focused(session, window))
        session.run(["xdotool", "key", "alt+x"])
        e2e.wait_for("the program to end", lambda: not window.running(), timeout=30)
        window.stop()


if __name__ == "__main__":
    e2e.main(test)
