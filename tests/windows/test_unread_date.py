#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A stored event date in the registry that no language reads, under Wine with the program from
the portable zip: `tarrowby --print` at a prompt ends with status 1 and a line that quotes it, the
window's title says that the date cannot be read, and the signature file keeps its last line,
never a countdown from the zero date. A date saved in German reads back in this English session.

usage: test_unread_date.py <portable zip>
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import e2e_support as e2e  # noqa: E402
import wine_session  # noqa: E402
from wine_session import SETTINGS_KEY, session_now, wait_until_ended  # noqa: E402

UNREAD = "Smarch 5, 2027  6:30:00 PM"
UNREAD_TITLE = "The event date cannot be read"
OLD_LINE = b"Counting (3 Days To Go!)\r\n"


def print_countdown(session, folder):
    """`tarrowby --print` typed at a cmd.exe prompt in the program's folder."""
    return session.run_wine(["cmd", "/c", f"cd /d {folder} && tarrowby --print"], check=False)


def test(session, zip_path):
    program = session.unpack_portable(zip_path)
    folder = program.rsplit("\\", 1)[0]
    signature_file = session.profile_folder() + r"\Vornak.txt"
    session.set_event("tarrowby", session_now() + datetime.timedelta(days=40), signature_file,
                      units=(False, False, False))
    session.reg_add(SETTINGS_KEY + r"\tarrowby", "StartDate", "REG_SZ", UNREAD)
    signature_path = session.unix_path(signature_file)
    with open(signature_path, "wb") as f:
        f.write(OLD_LINE)
    os.utime(signature_path, (1_000_000_000, 1_000_000_000))

    printed = print_countdown(session, folder)
    assert printed.returncode == 1 and printed.stdout.strip() == "", f"{printed}"
    assert f'"{UNREAD}"' in printed.stderr, printed.stderr

    session.spawn_wine([program], "unread.log")
    window = e2e.wait_for("the window that says the date cannot be read", lambda: next(
        (wid for wid, title, _ in session.windows_of_class("tarrowby.exe")
         if title == UNREAD_TITLE), None), timeout=90)
    pid = session.window_pid(window)
    # Its start-up tick has run: the title comes from it.
    with open(signature_path, "rb") as f:
        assert f.read() == OLD_LINE, "the signature file was written"
    assert os.stat(signature_path).st_mtime == 1_000_000_000
    session.run_wine(["taskkill", "/im", "tarrowby.exe"])
    wait_until_ended(pid, "the program")

    # Saved by a German session: read back here, in English.
    session.reg_add(SETTINGS_KEY + r"\tarrowby", "StartDate", "REG_SZ",
                    "Juli 5, 2099  6:30:00 PM")
    printed = print_countdown(session, folder)
    assert printed.returncode == 0, f"{printed}"
    assert e2e.countdown_seconds(printed.stdout.strip()) is not None, f"{printed.stdout!r}"


if __name__ == "__main__":
    wine_session.main(test, "<portable zip>")
