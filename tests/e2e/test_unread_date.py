#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A stored event date that no language reads never becomes a countdown from the zero date:
--print, --signature and --watch end with status 1 and a line that quotes it, the window's title
says that the date cannot be read, the signature file keeps its last line, and OK with the date
box as it stands keeps the stored text, until a date is set."""

import os
import subprocess

import e2e_support as e2e

CLOCK = "2026-07-05 10:00:00"
UNREAD = "Smarch 5, 2027  6:30:00 PM"
OLD_LINE = "Anna (3 Days To Go!)\n"


def command_env(session):
    env = {key: value for key, value in session.env.items() if key != "DISPLAY"}
    env.update(e2e.fixed_clock(CLOCK))
    return env


def test(session):
    signature_file = session.path("sig.txt")
    settings_path = session.settings_path()
    e2e.write_settings(settings_path, {
        "StartDate": UNREAD,
        "Signature": "Anna",
        "Filename": signature_file,
        "ShowHours": "0",
        "ShowMinutes": "0",
        "ShowSeconds": "0",
        "Icon": "",
    })
    with open(signature_file, "w", encoding="utf-8") as f:
        f.write(OLD_LINE)
    os.utime(signature_file, (1_000_000_000, 1_000_000_000))

    for args in (["--print"], ["--signature"], ["--print", "--watch"]):
        result = subprocess.run([session.program, *args], env=command_env(session),
                                capture_output=True, text=True, timeout=30, check=False)
        assert result.returncode == 1 and result.stdout == "", f"{args}: {result}"
        assert result.stderr.count("\n") == 1 and f'"{UNREAD}"' in result.stderr, (
            f"{args}: {result.stderr!r}")
        assert settings_path in result.stderr and "no event is set" not in result.stderr

    window = session.start(clock=CLOCK, moving=True)
    e2e.wait_for("the title to say so", lambda: window.title() == "The event date cannot be read")
    # OK with the date box as it stands: the rest applies, the stored text stays as it was.
    window.activate()
    session.run(["xdotool", "key", "--delay", "20", "Return"])
    e2e.wait_for("the window to minimise after OK", lambda: window.state() == "Iconic")
    assert e2e.read_settings(settings_path)["StartDate"] == UNREAD
    assert window.title() == "The event date cannot be read"
    # The start's tick, its timer's and OK's have all left the file alone.
    assert e2e.read_text(signature_file) == OLD_LINE
    assert os.stat(signature_file).st_mtime == 1_000_000_000
    window.stop()


if __name__ == "__main__":
    e2e.main(test)
