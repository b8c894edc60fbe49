#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Restore the window, type a new event date and a new signature, press OK: the title, the
signature file and the settings file all show the new event, and so does the next start."""

import os

import e2e_support as e2e

CLOCK = "2026-07-05 10:00:00"
# From 5 July 2026 10:00 to 25 December 18:30 is 173 days, 8 hours and 30 minutes.
NEW_DATE = "December 25, 2026  6:30:00 PM"
NEW_SIGNATURE = "Party at the lake!"
NEW_COUNTDOWN = "173 Days 8 Hours 30 Minutes To Go!"


def check_shows_new_event(session, program, signature_file):
    line = e2e.wait_for("the new signature line", lambda: (
        e2e.read_text(signature_file) if program.title() == NEW_COUNTDOWN else None))
    assert line == f"{NEW_SIGNATURE} ({NEW_COUNTDOWN})\n", f"signature file holds {line!r}"


def test(session):
    signature_file = session.path("countdown.sig")
    e2e.write_settings(session.settings_path(), {
        "StartDate": "August 1, 2026  12:00:00 PM",
        "Signature": "Old news",
        "Filename": signature_file,
        "ShowHours": "1",
        "ShowMinutes": "1",
        "ShowSeconds": "0",
        "Icon": "",
    })
    program = session.start(clock=CLOCK)
    e2e.wait_for("the old countdown", lambda: program.title() == "27 Days 2 Hours To Go!")

    program.activate()
    # OK holds the focus; Tab goes on to Undo and then the date box. Tab leaves the signature
    # box (which would open the file dialog if it went on), Shift+Tab goes back to the date box,
    # where Enter is OK. Focus selects a box's whole text, so typing replaces it.
    keys = [("key", "Tab", "Tab"), ("type", NEW_DATE), ("key", "Tab"), ("type", NEW_SIGNATURE),
            ("key", "shift+Tab", "Return")]
    # Real key presses (XTEST) go to the window the window manager just activated.
    for action, *words in keys:
        session.run(["xdotool", action, "--delay", "20", *words])

    e2e.wait_for("the window to minimise after OK", lambda: program.state() == "Iconic")
    check_shows_new_event(session, program, signature_file)
    settings = e2e.read_settings(session.settings_path())
    assert settings["StartDate"] == NEW_DATE, settings
    assert settings["Signature"] == NEW_SIGNATURE, settings
    assert (settings["ShowHours"], settings["ShowMinutes"], settings["ShowSeconds"]) == (
        "1", "1", "0"), settings
    program.stop()

    os.remove(signature_file)
    again = session.start(clock=CLOCK)
    check_shows_new_event(session, again, signature_file)
    again.stop()


if __name__ == "__main__":
    e2e.main(test)
