#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""CPack's two packages as a Debian maintainer checks them: lintian finds no error and no
warning in either; each has its copyright file and changelogs (and the program its manual page),
each changelog's newest entry is its package's version, and nothing is installed outside the
places that belong to the program or to the GNOME Shell extension. Needs no display. Skipped,
with exit code 77, where lintian is not installed."""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

from package_support import EXTENSION, PROGRAM, build_debs, deb_field, skip_unless_installed

# Where each package may put files: the program, private folders for its modules and its
# translations, and the program's entries in shared folders; the extension's folder and its
# settings schema. A header, a static library, CMake's package files or a compiled schema
# turning up here would be an install rule gone astray.
PACKAGES = {
    PROGRAM: {
        "doc": "usr/share/doc/tarrowby",
        "wanted": ["usr/share/man/man1/tarrowby.1.gz"],
        "allowed": re.compile(r"""usr/bin/tarrowby
            | usr/lib/(?:[^/]+/)?tarrowby/[^/]+
            | usr/share/applications/org\.example\.Tarrowby\.desktop
            | usr/share/metainfo/org\.example\.Tarrowby\.metainfo\.xml
            | usr/share/icons/hicolor/[^/]+/apps/org\.example\.Tarrowby\.(?:png|svg)
            | usr/share/man/man1/tarrowby\.1\.gz
            | usr/share/tarrowby/translations/tarrowby_[a-zA-Z_]+\.qm
            | usr/share/doc/tarrowby/[^/]+""", re.VERBOSE),
    },
    EXTENSION: {
        "doc": "usr/share/doc/gnome-shell-extension-tarrowby",
        "wanted": ["usr/share/gnome-shell/extensions/tarrowby@example.org/metadata.json",
                   "usr/share/glib-2.0/schemas/org.gnome.shell.extensions.tarrowby.gschema.xml"],
        "allowed": re.compile(r"""usr/share/gnome-shell/extensions/tarrowby@example\.org/
                (?:[a-z]+\.(?:js|json|css) | (?:extension|prefs)/__init__\.js
                 | (?:lib|legacy)/[a-zA-Z]+\.js
                 | locale/[a-zA-Z_]+/LC_MESSAGES/tarrowby-gnome-shell\.mo)
            | usr/share/glib-2.0/schemas/org\.gnome\.shell\.extensions\.tarrowby\.gschema\.xml
            | usr/share/doc/gnome-shell-extension-tarrowby/[^/]+""", re.VERBOSE),
    },
}


def files_in(deb):
    listing = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True,
                             check=True).stdout
    files = []
    for line in listing.splitlines():
        mode, path = line.split()[0], line.split()[-1]
        if not mode.startswith("d"):
            files.append(path.removeprefix("./"))
    return files


def check_contents(name, deb, unpacked):
    places = PACKAGES[name]
    doc = places["doc"]
    files = files_in(deb)
    for wanted in [f"{doc}/copyright", f"{doc}/changelog.gz", f"{doc}/changelog.Debian.gz",
                   *places["wanted"]]:
        assert wanted in files, f"{name} lacks {wanted}"
    stray = [path for path in files if not places["allowed"].fullmatch(path)]
    assert not stray, f"files outside the places of {name}: {stray}"

    os.makedirs(unpacked)
    subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
    with gzip.open(os.path.join(unpacked, doc, "changelog.Debian.gz"), "rt") as f:
        changelog = f.read()
    plain = os.path.join(unpacked, "changelog.Debian")
    with open(plain, "w", encoding="utf-8") as f:
        f.write(changelog)
    newest = subprocess.run(["dpkg-parsechangelog", "-l", plain, "-S", "Version"],
                            capture_output=True, text=True)
    assert newest.returncode == 0, f"dpkg-parsechangelog failed:\n{newest.stderr}"
    version = deb_field(deb, "Version")
    assert newest.stdout.strip() == version, (
        f"the changelog's newest entry is {newest.stdout.strip()}, {name} is {version}: "
        "add an entry to packaging/changelog.Debian")


def check_lintian(debs):
    # Overrides shipped in the packages count; a user's own lintian configuration does not.
    result = subprocess.run(["lintian", "--no-cfg", "--display-info", "--pedantic",
                             "--tag-display-limit", "0", *debs],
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
        debs = build_debs(sys.argv[1], os.path.join(root, "package"))
        for name, deb in debs.items():
            print(f"{name}: {os.path.basename(deb)}")
            check_contents(name, deb, os.path.join(root, "unpacked", name))
        check_lintian(debs.values())
    except AssertionError as error:
        sys.exit(f"FAIL: {error}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
