#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""--watch lives through the ways settings get saved by hand: an editor that saves in place,
slowly (the file emptied, then written in two halves), shows the new event once the save is
whole and nothing in between; a settings folder moved away and put back from a copy is followed,
so that later saves show; and settings spoilt for good get one calm line on stderr while the
last countdown goes on, until a good save shows again."""

import os
import shutil
import time

import e2e_support as e2e

CLOCK = "2026-07-05 10:00:00"
SETTINGS = {
    "StartDate": "December 31, 2026  11:00:00 PM",
    "Signature": "Anna",
    "Filename": "sig.txt",
    "ShowHours": "0",
    "ShowMinutes": "0",
    "ShowSeconds": "0",
    "Icon": "",
}


def settings_text(start_date):
    lines = ["[General]"] + [f'{key}="{start_date if key == "StartDate" else value}"'
                             for key, value in SETTINGS.items()]
    return "\n".join(lines) + "\n"


def test(session):
    settings_path = session.settings_path()
    folder = os.path.dirname(settings_path)
    os.makedirs(folder)
    with open(settings_path, "w", encoding="utf-8") as f:
        f.write(settings_text(SETTINGS["StartDate"]))
    with e2e.Watch(session, **e2e.fixed_clock(CLOCK, moving=True)) as watch:
        lines, errors, alive = watch.lines, watch.errors, watch.alive
        expected = ["179 Days To Go!"]
        e2e.wait_for("the first line", lambda: lines() == expected)

        # In place, as nano or a shell redirection saves, and slowly (the pauses are the save's
        # own): emptied, then two halves.
        text = settings_text("July 15, 2026  6:00:00 PM")
        cut = text.index("July") + 3
        with open(settings_path, "r+", encoding="utf-8") as f:
            f.truncate()
            f.flush()
            time.sleep(0.4)
            f.write(text[:cut])
            f.flush()
            time.sleep(0.2)
            f.write(text[cut:])
        expected.append("10 Days To Go!")
        e2e.wait_for("the line of the whole save", lambda: alive() and lines() == expected)

        # Moved away, then put back from a copy that leaves the moved folder where it went, and
        # saved in place there.
        backup = session.path("backup")
        os.rename(folder, backup)
        shutil.copytree(backup, folder)
        with open(settings_path, "w", encoding="utf-8") as f:
            f.write(settings_text("July 25, 2026  6:00:00 PM"))
        expected.append("20 Days To Go!")
        e2e.wait_for("the line of a save in the restored folder",
                     lambda: alive() and lines() == expected)
        assert errors() == [], errors()

        # Spoilt for good: one line on stderr, and the countdown goes on.
        with open(settings_path, "wb") as f:
            f.write(b"\x00\xff not settings at all\n")
        e2e.wait_for("the line on stderr", lambda: alive() and errors())
        assert len(errors()) == 1 and "no event is set" in errors()[0], errors()
        with open(settings_path, "w", encoding="utf-8") as f:
            f.write(settings_text("July 30, 2026  6:00:00 PM"))
        expected.append("25 Days To Go!")
        e2e.wait_for("the line of the mended settings", lambda: alive() and lines() == expected)
        assert len(errors()) == 1, errors()

        watch.end()


if __name__ == "__main__":
    e2e.main(test)
