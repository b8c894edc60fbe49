#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""CPack's .deb as a Debian maintainer checks it: lintian finds no error and no warning; the
copyright file, the changelog and the manual page are in it, the changelog's newest entry is the
package's version, and nothing is installed outside the places that belong to the program.
Needs no display. Skipped, with exit code 77, where lintian is not installed."""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

from package_support import build_deb, deb_field, skip_unless_installed

DOC = "usr/share/doc/tarrowby"

# Where the package may put files: the program, private folders for its modules and its
# translations, and the program's entries in shared folders. A header, a static library or CMake's
# package files turning up here would be an install rule gone astray.
ALLOWED = re.compile(r"""usr/bin/tarrowby
    | usr/lib/(?:[^/]+/)?tarrowby/[^/]+
    | usr/share/applications/org\.example\.Tarrowby\.desktop
    | usr/share/metainfo/org\.example\.Tarrowby\.metainfo\.xml
    | usr/share/icons/hicolor/[^/]+/apps/org\.example\.Tarrowby\.(?:png|svg)
    | usr/share/man/man1/tarrowby\.1\.gz
    | usr/share/tarrowby/translations/tarrowby_[a-zA-Z_]+\.qm
    | usr/share/doc/tarrowby/[^/]+""", re.VERBOSE)


def files_in(deb):
    listing = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True,
                             check=True).stdout
    files = []
    for line in listing.splitlines():
        mode, path = line.split()[0], line.split()[-1]
        if not mode.startswith("d"):
            files.append(path.removeprefix("./"))
    return files


def check_contents(deb, unpacked):
    files = files_in(deb)
    for wanted in (f"{DOC}/copyright", f"{DOC}/changelog.Debian.gz",
                   "usr/share/man/man1/tarrowby.1.gz"):
        assert wanted in files, f"the package lacks {wanted}"
    stray = [path for path in files if not ALLOWED.fullmatch(path)]
    assert not stray, f"files outside the program's places: {stray}"

    subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
    with gzip.open(os.path.join(unpacked, DOC, "changelog.Debian.gz"), "rt") as f:
        changelog = f.read()
    plain = os.path.join(unpacked, "changelog.Debian")
    with open(plain, "w", encoding="utf-8") as f:
        f.write(changelog)
    newest = subprocess.run(["dpkg-parsechangelog", "-l", plain, "-S", "Version"],
                            capture_output=True, text=True)
    assert newest.returncode == 0, f"dpkg-parsechangelog failed:\n{newest.stderr}"
    version = deb_field(deb, "Version")
    assert newest.stdout.strip() == version, (
        f"the changelog's newest entry is {newest.stdout.strip()}, the package is {version}: "
        "add an entry to packaging/changelog.Debian")


def check_lintian(deb):
    # Overrides shipped in the package count; a user's own lintian configuration does not.
    result = subprocess.run(["lintian", "--no-cfg", "--display-info", "--pedantic",
                             "--tag-display-limit", "0", deb],
                            capture_output=True, text=True, timeout=600)
    print(result.stdout, end="")
    problems = [line for line in result.stdout.splitlines() if line.startswith(("E:", "W:"))]
    assert not problems, "lintian:\n" + "\n".join(problems)
    # Anything else it could not do (an unreadable package, a crash) is a failure as well.
    assert result.returncode == 0, f"lintian failed ({result.returncode}):\n{result.stderr}"


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} <build folder>")
    skip_unless_installed("lintian")
    root = tempfile.mkdtemp(prefix="tarrowby-lintian-")
    try:
        deb = build_deb(sys.argv[1], os.path.join(root, "package"))
        check_contents(deb, os.path.join(root, "unpacked"))
        check_lintian(deb)
    except AssertionError as error:
        sys.exit(f"FAIL: {error}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
