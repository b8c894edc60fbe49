#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The real program under a fixed clock: the window title, the signature file and the settings
file agree with the countdown for that clock, on a first run and with an event already set. A
signature file name that cannot be read is no first run: the event counts, and nothing is
written over it, also where the temporary folder cannot be written."""

import os
import re
import subprocess

import e2e_support as e2e


def check_first_run(session):
    # 5 July 2026, 10:00: the first-run event is 4 August at midnight, 30 day boundaries away.
    program = session.start(clock="2026-07-05 10:00:00")
    signature_file = session.path("Vornak.txt")
    line = e2e.wait_for("the default signature file", lambda: e2e.read_text(signature_file))
    assert line == "I Can't Wait! (30 Days To Go!)\n", f"signature file holds {line!r}"
    assert program.title() == "30 Days To Go!", f"title {program.title()!r}"
    e2e.wait_for("the window to be minimised", lambda: program.state() == "Iconic", timeout=5)

    settings = e2e.read_settings(session.settings_path())
    assert settings is not None, "no settings file after the first run"
    missing = [key for key in e2e.SETTINGS_KEYS if key not in settings]
    assert not missing, f"settings lack {missing}: {settings}"
    expected = {
        "StartDate": "August 4, 2026  12:00:00 AM",
        "Signature": "I Can't Wait!",
        "Filename": signature_file,
        "ShowHours": "0",
        "ShowMinutes": "0",
        "ShowSeconds": "0",
        "Icon": "",
    }
    # The language of the date's month name and the date it names: C is English, which Qt 6.11
    # names en-POSIX.
    language = settings.pop("StartDateLanguage", None)
    assert settings == expected, f"settings {settings}, expected {expected}"
    assert re.fullmatch(r"en(-POSIX)? 2026-08-04T00:00:00", language or ""), language
    program.stop()
    os.remove(signature_file)


def check_set_event(session):
    # From 5 July 2026 10:00:00 to 25 December 18:30:00 is 173 days, 8 hours and 30 minutes.
    signature_file = session.path("news", "countdown.sig")
    e2e.write_settings(session.settings_path(), {
        "StartDate": "December 25, 2026  6:30:00 PM",
        "Signature": "Home for the holidays",
        "Filename": signature_file,
        "ShowHours": "1",
        "ShowMinutes": "1",
        "ShowSeconds": "1",
        "Icon": "",
    })
    session.run(["mkdir", "-p", session.path("news")])
    program = session.start(clock="2026-07-05 10:00:00")
    countdown = "173 Days 8 Hours 30 Minutes 0 Seconds To Go!"
    line = e2e.wait_for("the signature file", lambda: e2e.read_text(signature_file))
    assert line == f"Home for the holidays ({countdown})\n", f"signature file holds {line!r}"
    assert program.title() == countdown, f"title {program.title()!r}"
    assert e2e.read_text(session.path("Vornak.txt")) is None, "the default file was written too"
    program.stop()


def check_unreadable_file_name(session, temporary_folder):
    """A hand-edited file name in Qt's notation that claims four billion entries."""
    path = session.settings_path("unreadable")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    stored = ('[General]\nStartDate="January 1, 2030  9:00:00 AM"\nSignature=Mine\n'
              'Filename=@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xf0)\n'
              'ShowHours=1\nShowMinutes=1\nShowSeconds=1\nIcon=\n').encode()
    with open(path, "wb") as f:
        f.write(stored)
    env = {}
    if not temporary_folder:
        # A file, which no one can make a folder in, root included.
        env["TMPDIR"] = session.path("not-a-folder")
        with open(env["TMPDIR"], "w", encoding="utf-8") as f:
            f.write("")
    link = session.path("unreadable")
    if not os.path.exists(link):
        os.symlink(session.program, link)

    # From 5 July 2026 10:00:00 to 1 January 2030 9:00:00.
    start = 1275 * 86400 + 23 * 3600
    program = session.start(executable=link, clock="2026-07-05 10:00:00", moving=True,
                            extra_env=env)
    # Three ticks and more, the window untouched.
    e2e.wait_for("the window to count three seconds down",
                 lambda: (e2e.countdown_seconds(program.title()) or start) <= start - 3)
    with open(path, "rb") as f:
        assert f.read() == stored, "the settings were written over"
    assert not os.path.exists(session.path("Vornak.txt")), "a first run's signature file"
    program.stop()

    command_env = {key: value for key, value in session.env.items() if key != "DISPLAY"}
    command_env.update(env, **e2e.fixed_clock("2026-07-05 10:00:00"))
    result = subprocess.run([session.program, "--name", "unreadable", "--print"],
                            env=command_env, capture_output=True, text=True, timeout=30,
                            check=False)
    assert result.returncode == 0 and e2e.program_stderr(result.stderr) == "", result
    assert result.stdout == "1275 Days 23 Hours 0 Seconds To Go!\n", result
    with open(path, "rb") as f:
        assert f.read() == stored, "the settings were written over"
    os.remove(path)


def test(session):
    check_first_run(session)
    check_set_event(session)
    check_unreadable_file_name(session, temporary_folder=True)
    check_unreadable_file_name(session, temporary_folder=False)


if __name__ == "__main__":
    e2e.main(test)
