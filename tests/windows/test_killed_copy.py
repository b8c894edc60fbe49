#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A copy that was killed never keeps the next start from counting down, under Wine, with the
program from the portable zip: after `taskkill /f`, and after the whole Wine session ended twice
in a row (Wine then hands the next start the very process id of the copy it ended), the next
start counts down in its title. A start while a copy runs still hands over to it: it ends at once
with status 0 and the running copy's window comes forward.

usage: test_killed_copy.py <portable zip>
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import e2e_support as e2e  # noqa: E402
import wine_session  # noqa: E402
from wine_session import RunningProgram, session_now, wait_until_ended  # noqa: E402


def start(session, program, log):
    """Starts the program and waits until its title counts down."""
    window = RunningProgram(session, session.spawn_wine([program], log))
    first, later = window.counts_down()
    print(f"{log[:-4]}: the title counts down, {first!r}, then {later!r}")
    return window


def test(session, zip_path):
    program = session.unpack_portable(zip_path)
    session.set_event("tarrowby", session_now() + datetime.timedelta(days=40),
                      session.profile_folder() + r"\Vornak.txt")
    window = start(session, program, "first-start.log")

    session.run_wine(["taskkill", "/f", "/im", "tarrowby.exe"])
    wait_until_ended(window.pid, "the copy ended by force")
    window = start(session, program, "after-taskkill.log")

    for ending in ("after-session-end-1", "after-session-end-2"):
        session.end_all()
        wait_until_ended(window.pid, "the copy ended with the session")
        window = start(session, program, f"{ending}.log")

    # The hand-over to the running copy stays as it was.
    later = session.spawn_wine([program], "handed-over.log")
    later.wait(timeout=60)
    said = session.log("handed-over.log")
    assert later.returncode == 0, f"a start beside the running copy ended with " \
        f"{later.returncode}: {said}"
    assert "already being counted down; its window is brought forward" in said, said
    e2e.wait_for("the running copy's window to come forward",
                 lambda: window.state() == "Normal", timeout=15)
    window.quit()


if __name__ == "__main__":
    wine_session.main(test, "<portable zip>")
