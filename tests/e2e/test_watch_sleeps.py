#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""--watch sleeps until its line can change, yet misses nothing: with days alone it prints the
day's line, and a new date saved in the window shows at once rather than at midnight; a date
set by hand in place shows too; with seconds shown the line still moves each second."""

import re

import e2e_support as e2e

CLOCK = "2026-07-05 10:00:00"


def test(session):
    settings_path = session.settings_path()
    e2e.write_settings(settings_path, {
        "StartDate": "December 31, 2026  11:00:00 PM",
        "Signature": "Anna",
        "Filename": session.path("sig.txt"),
        "ShowHours": "0",
        "ShowMinutes": "0",
        "ShowSeconds": "0",
        "Icon": "",
    })
    with e2e.Watch(session, **e2e.fixed_clock(CLOCK, moving=True)) as watch:
        lines = watch.lines
        e2e.wait_for("the first line", lambda: lines() == ["179 Days To Go!"])

        # Saved in the window: a new date, ten days off.
        window = session.start(clock=CLOCK, moving=True)
        e2e.wait_for("the window", lambda: window.title() == "179 Days To Go!")
        window.activate()
        keys = [("key", "Tab", "Tab"), ("type", "July 15, 2026  6:00:00 PM"), ("key", "Return")]
        for action, *words in keys:
            session.run(["xdotool", action, "--delay", "20", *words])
        e2e.wait_for("the window's new title", lambda: window.title() == "10 Days To Go!")
        e2e.wait_for("the watch's new line", lambda: lines()[-1:] == ["10 Days To Go!"],
                     timeout=5)
        window.stop()

        # Changed in place by hand, seconds shown: a line each second from then on.
        with open(settings_path, "r+", encoding="utf-8") as f:
            text = re.sub(r"^(Show\w+)=.*$", r"\1=1", f.read(), flags=re.M)
            f.seek(0)
            f.write(text)
            f.truncate()
        e2e.wait_for("three lines with seconds", lambda: len(
            [line for line in lines() if "Seconds" in line]) >= 3, timeout=10)
        seconds = [e2e.countdown_seconds(line) for line in lines() if "Seconds" in line]
        assert all(earlier - later == 1 for earlier, later in zip(seconds, seconds[1:])), lines()
        assert watch.alive()
        watch.end()
        assert watch.errors() == []


if __name__ == "__main__":
    e2e.main(test)
