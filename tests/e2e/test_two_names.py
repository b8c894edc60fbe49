#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The program started under two names, through a symbolic link and as a copy, keeps two events:
each name its own settings file and its own signature file."""

import os
import shutil

import e2e_support as e2e

CLOCK = "2026-07-05 10:00:00"


def test(session):
    bin_dir = os.path.join(session.root, "bin")
    os.makedirs(bin_dir)
    party = os.path.join(bin_dir, "party")
    os.symlink(session.program, party)
    launch = os.path.join(bin_dir, "launch")
    shutil.copy2(session.program, launch)
    # A copy of the program in the build tree takes its window module along; installed, the
    # copy finds the module in the program's own library folder.
    module = os.path.join(os.path.dirname(session.program), "tarrowby-window.so")
    shutil.copy2(module, bin_dir)

    party_file = session.path("party.sig")
    e2e.write_settings(session.settings_path("party"), {
        "StartDate": "December 31, 2026  11:00:00 PM",
        "Signature": "Party!",
        "Filename": party_file,
        "ShowHours": "1",
        "ShowMinutes": "0",
        "ShowSeconds": "0",
        "Icon": "",
    })
    party_program = session.start(party, clock=CLOCK)
    launch_program = session.start(launch, clock=CLOCK)

    # 179 days and 13 hours to the party; the copy makes a first run of its own.
    party_line = e2e.wait_for("the party's signature file", lambda: e2e.read_text(party_file))
    assert party_line == "Party! (179 Days 13 Hours To Go!)\n", f"party file: {party_line!r}"
    launch_file = session.path("Vornak.txt")
    launch_line = e2e.wait_for("the copy's signature file", lambda: e2e.read_text(launch_file))
    assert launch_line == "I Can't Wait! (30 Days To Go!)\n", f"copy's file: {launch_line!r}"
    assert party_program.title() == "179 Days 13 Hours To Go!", party_program.title()
    assert launch_program.title() == "30 Days To Go!", launch_program.title()

    launch_settings = e2e.read_settings(session.settings_path("launch"))
    assert launch_settings and launch_settings.get("Filename") == launch_file, launch_settings
    party_settings = e2e.read_settings(session.settings_path("party"))
    assert party_settings.get("Filename") == party_file, party_settings
    assert party_settings.get("StartDate") == "December 31, 2026  11:00:00 PM", party_settings
    assert not os.path.exists(session.settings_path("tarrowby")), "a settings file for tarrowby"
    party_program.stop()
    launch_program.stop()


if __name__ == "__main__":
    e2e.main(test)
