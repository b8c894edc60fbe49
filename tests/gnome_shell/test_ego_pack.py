#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""A pack for extensions.gnome.org, checked as the site's review and a person installing it
from there would: it holds the files of its form alone (no program, nothing of the other form,
a compiled settings schema only where 43 and 44 need one) and names the shell versions of its
form only; `gnome-extensions install` puts it in place in a headless GNOME Shell of one of them,
and `gnome-extensions enable` turns it on, after which the top bar shows what `tarrowby --print`
prints; disabled, it leaves nothing behind.

    test_ego_pack.py <built tarrowby> <pack.zip> <uuid>

The shell on this machine runs one of the two forms' packs; the other is skipped here (exit
77) and runs on a release whose shell it names.
"""

import json
import os
import re
import subprocess
import sys
import zipfile
from datetime import datetime, timedelta, timezone

import shell_session
from shell_session import ShellSession, e2e

SKIPPED = 77
ALLOWED = re.compile(r"(metadata\.json|extension\.js|prefs\.js|stylesheet\.css"
                     r"|(lib|legacy)/[A-Za-z]+\.js|schemas/[\w.]+\.gschema\.xml"
                     r"|locale/[A-Za-z_]+/LC_MESSAGES/[\w-]+\.mo)")
MODULE_SYNTAX = re.compile(r"^\s*(import|export)\b", re.MULTILINE)


def shell_major():
    version = subprocess.run(["gnome-shell", "--version"], capture_output=True, text=True,
                             check=True).stdout
    return int(re.search(r"(\d+)\.", version)[1])


def check_contents(pack):
    """What is in the pack, as the site's review looks at it; returns its metadata."""
    with zipfile.ZipFile(pack) as archive:
        names = [name for name in archive.namelist() if not name.endswith("/")]
        metadata = json.loads(archive.read("metadata.json"))
        versions = [int(version) for version in metadata["shell-version"]]
        legacy = max(versions) <= 44
        assert legacy or min(versions) >= 45, f"one pack for both forms: {versions}"
        assert "version" not in metadata, "the site numbers the uploads itself"
        for name in names:
            data = archive.read(name)
            mode = archive.getinfo(name).external_attr >> 16
            assert not data.startswith(b"\x7fELF") and not mode & 0o111, f"{name} is a program"
            if name == "schemas/gschemas.compiled":
                assert legacy, "a compiled schema, which the site refuses for 45 and later"
                continue
            assert ALLOWED.fullmatch(name), f"{name} does not belong in the pack"
            if name.endswith(".js"):
                text = data.decode("utf-8")
                # 45 and later load ES modules only, 43 and 44 the imports form only.
                assert bool(MODULE_SYNTAX.search(text)) != legacy, f"{name} is of the other form"
                assert legacy or "imports." not in text, f"{name} uses imports"
        assert ("schemas/gschemas.compiled" in names) == legacy, names
        for needed in ("extension.js", "prefs.js", "stylesheet.css"):
            assert needed in names, f"no {needed}"
        assert any(name.startswith("locale/de/") for name in names), "no German catalogue"
        print(f"{os.path.basename(pack)}: GNOME Shell {versions[0]} to {versions[-1]}, "
              f"{len(names)} files")
    return versions


def test(program, pack, uuid):
    versions = check_contents(pack)
    major = shell_major()
    if major not in versions:
        print(f"SKIP: this machine's GNOME Shell {major} is not one the pack names")
        sys.exit(SKIPPED)

    with ShellSession(program, None, uuid, enable_extension=False) as session:
        os.makedirs(session.env["XDG_CACHE_HOME"], exist_ok=True)
        session.run(["gnome-extensions", "install", "--force", os.path.abspath(pack)])
        session.write_event("tarrowby", datetime.now(timezone.utc) + timedelta(days=3))
        session.start()
        session.enable()
        # As the top bar tests read it: the line that --print prints.
        def same():
            line = session.top_bar().get(uuid, {}).get("line")
            return line if line and line == session.print_line() else None
        print(f"the top bar: {e2e.wait_for('the countdown in the top bar', same, timeout=20)}")
        session.disable()
        e2e.wait_for("no child of the extension", lambda: not session.children())
        assert session.leftovers() == 0, "the disabled extension left actors behind"
        session.check_no_errors()


if __name__ == "__main__":
    shell_session.main(test, ["built tarrowby", "pack", "uuid"])
