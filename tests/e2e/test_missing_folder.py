#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A signature file in a folder that does not exist yet: the program runs on and keeps counting,
and the file appears soon after the folder does."""

import os
import time

import e2e_support as e2e

# From 5 July 2026 10:00:00 to 25 December 18:30:00.
EVENT_SECONDS = 173 * 86400 + 8 * 3600 + 30 * 60


def test(session):
    folder = session.path("later")
    signature_file = os.path.join(folder, "countdown.sig")
    e2e.write_settings(session.settings_path(), {
        "StartDate": "December 25, 2026  6:30:00 PM",
        "Signature": "Soon",
        "Filename": signature_file,
        "ShowHours": "1",
        "ShowMinutes": "1",
        "ShowSeconds": "1",
        "Icon": "",
    })
    started = time.monotonic()
    program = session.start(clock="2026-07-05 10:00:00", moving=True)

    # The title keeps counting down with the clock although no file can be written.
    seen = []

    def next_title():
        title = program.title()
        if not seen or title != seen[-1]:
            seen.append(title)
        return len(seen) >= 3

    e2e.wait_for("the title to count on", next_title, timeout=10)
    elapsed = time.monotonic() - started
    for title in seen:
        left = e2e.countdown_seconds(title)
        assert left is not None, f"title {title!r} is no countdown"
        assert EVENT_SECONDS - elapsed - 1 <= left <= EVENT_SECONDS, (
            f"title {title!r} is {EVENT_SECONDS - left} s into the run, which is {elapsed:.1f} s old")
    assert [e2e.countdown_seconds(t) for t in seen] == sorted(
        (e2e.countdown_seconds(t) for t in seen), reverse=True), f"titles out of order: {seen}"
    assert program.running(), "the program ended"
    assert not os.path.exists(folder), "the program made the folder itself"

    os.mkdir(folder)
    line = e2e.wait_for("the signature file in the new folder",
                        lambda: e2e.read_text(signature_file), timeout=2.0, interval=0.01)
    countdown = line.removeprefix("Soon (").removesuffix(")\n")
    assert line == f"Soon ({countdown})\n" and e2e.countdown_seconds(countdown) is not None, (
        f"signature file holds {line!r}")
    assert program.running(), "the program ended"


if __name__ == "__main__":
    e2e.main(test)
