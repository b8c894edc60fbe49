#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Mutt takes the signature from the command line's output, `set signature="tarrowby
--signature|"`, with no window running and no signature file: the body ends with the separator
and the signature line at mutt's moment."""

import os
import stat

import e2e_support as e2e

from test_mutt_signature import send_with_mutt, write


def test(session):
    signature_file = session.path("sig.txt")
    e2e.write_settings(session.settings_path(), {
        "StartDate": "August 4, 2026  10:00:00 AM",
        "Signature": "I Can't Wait!",
        "Filename": signature_file,
        "ShowHours": "0",
        "ShowMinutes": "0",
        "ShowSeconds": "0",
        "Icon": "",
    })
    # mutt runs the command through the shell and finds it on the PATH, as when installed;
    # there it is the program under a fixed clock (mutt and tmux keep the real one).
    bin_dir = session.path("bin")
    os.makedirs(bin_dir)
    clock = " ".join(f"{key}='{value}'"
                     for key, value in e2e.fixed_clock("2026-07-05 10:00:00").items())
    write(os.path.join(bin_dir, "tarrowby"),
          f"#!/bin/sh\n{clock} exec '{session.program}' \"$@\"\n", stat.S_IRWXU)
    session.env["PATH"] = f"{bin_dir}:{session.env['PATH']}"
    # No window and no display: the command needs neither.
    session.env.pop("DISPLAY")

    text = send_with_mutt(session, 'set signature="tarrowby --signature|"')
    signature = "-- \nI Can't Wait! (30 Days To Go!)\n"
    assert text.startswith("See you there.\n") and text.endswith(signature), (
        f"the body does not end with the signature {signature!r}:\n{text!r}")
    assert not os.path.exists(signature_file), "the command wrote the signature file"


if __name__ == "__main__":
    e2e.main(test)
