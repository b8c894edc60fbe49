#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A real mail client appends the signature file: mutt, driven through a pseudo-terminal in tmux
(its batch mode leaves signatures out on purpose), hands a message to a stand-in sendmail that
keeps it; the body ends with the signature separator and the countdown line."""

import os
import shutil
import stat

import e2e_support as e2e


def write(path, text, mode=None):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    if mode:
        os.chmod(path, mode)


def send_with_mutt(session, signature_setting):
    """Sends a message with mutt, its signature as signature_setting says, and returns the body
    that reached the stand-in sendmail."""
    for tool in ("mutt", "tmux"):
        if shutil.which(tool) is None:
            e2e.fail(f"{tool} is missing; {e2e.INSTALL_HINT}")

    sent = session.path("sent.eml")
    sendmail = session.path("fake-sendmail")
    write(sendmail, f'#!/bin/sh\ncat > "{sent}.part" && mv "{sent}.part" "{sent}"\n',
          stat.S_IRWXU)
    os.makedirs(session.path("Mail"))
    write(session.path("Mail", "inbox"), "")
    muttrc = session.path("muttrc")
    write(muttrc, "\n".join([
        f'set sendmail="{sendmail}"',
        signature_setting,
        "set sig_dashes=yes",
        f'set folder="{session.path("Mail")}"',
        f'set spoolfile="{session.path("Mail", "inbox")}"',
        'set record=""',
        "set copy=no",
        "set postpone=no",
        'set from="reader@example.org"',
        'set realname="Reader"',
        "set use_from=yes",
        "set charset=utf-8",
        'set send_charset="us-ascii:utf-8"',
        f'set tmpdir="{session.root}"',
        # Straight to the compose menu: the "editor" leaves the draft as mutt built it, signature
        # included, and with the headers in the draft mutt asks for no To or Subject.
        'set editor="true"',
        "set abort_unmodified=no",
        "set autoedit=yes",
        "set edit_headers=yes",
        "set askcc=no",
        "set wait_key=no",
        "",
    ]))
    body = session.path("body.txt")
    write(body, "See you there.\n")

    tmux = ["tmux", "-L", "tarrowby-e2e", "-f", "/dev/null"]
    session.env["TMUX_TMPDIR"] = session.root
    session.env["TERM"] = "xterm"
    try:
        session.run(tmux + ["new-session", "-d", "-x", "100", "-y", "30", "--",
                            "mutt", "-n", "-F", muttrc, "-s", "Party", "-i", body,
                            "friend@example.org"])

        def screen():
            return session.run(tmux + ["capture-pane", "-p"], check=False).stdout

        e2e.wait_for("mutt's compose menu", lambda: "y:Send" in screen(), timeout=20)
        session.run(tmux + ["send-keys", "y"])
        message = e2e.wait_for("the message at the stand-in sendmail",
                               lambda: e2e.read_text(sent), timeout=20)
    finally:
        session.run(tmux + ["kill-server"], check=False)

    header, _, text = message.replace("\r\n", "\n").partition("\n\n")
    assert "Subject: Party" in header, f"unexpected message:\n{message}"
    return text


def test(session):
    program = session.start(clock="2026-07-05 10:00:00")
    signature_file = session.path("Vornak.txt")
    line = e2e.wait_for("the signature file", lambda: e2e.read_text(signature_file))
    assert line == "I Can't Wait! (30 Days To Go!)\n", f"signature file holds {line!r}"

    text = send_with_mutt(session, f'set signature="{signature_file}"')
    signature = "-- \nI Can't Wait! (30 Days To Go!)\n"
    assert text.startswith("See you there.\n") and text.endswith(signature), (
        f"the body does not end with the signature {signature!r}:\n{text!r}")
    program.stop()


if __name__ == "__main__":
    e2e.main(test)
