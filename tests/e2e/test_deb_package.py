#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""CPack's two .deb files: named and versioned as the project, the program's with its library
dependencies worked out, the GNOME Shell extension's for any architecture and depending on the
program and on the shell versions its metadata names; both installable together on this system
(apt's simulation), and the program from its package starts and counts."""

import json
import os
import subprocess
import sys

import e2e_support as e2e
from package_support import EXTENSION, PROGRAM, build_debs, deb_field

UUID = "tarrowby@example.org"


def status_without_ours(session):
    """A copy of dpkg's record of the installed packages, less this project's own."""
    with open("/var/lib/dpkg/status", encoding="utf-8") as f:
        entries = f.read().split("\n\n")
    ours = (f"Package: {PROGRAM}\n", f"Package: {EXTENSION}\n")
    kept = [entry for entry in entries if not entry.lstrip("\n").startswith(ours)]
    path = session.path("dpkg-status")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n\n".join(kept))
    return path


def check_extension(session, deb, version):
    def field(name):
        return deb_field(deb, name)

    assert os.path.basename(deb) == f"{EXTENSION}_{version}-1_all.deb", deb
    assert field("Architecture") == "all" and field("Section") == "gnome", (
        field("Architecture"), field("Section"))
    root = os.path.join(session.root, "extension")
    session.run(["dpkg-deb", "-x", deb, root])
    folder = os.path.join(root, "usr", "share", "gnome-shell", "extensions", UUID)
    with open(os.path.join(folder, "metadata.json"), encoding="utf-8") as f:
        metadata = json.load(f)
    assert metadata["uuid"] == UUID, metadata
    shells = [int(shell) for shell in metadata["shell-version"]]
    wanted = [f"{PROGRAM} (>= {version})", f"gnome-shell (>= {min(shells)}~)",
              f"gnome-shell (<< {max(shells) + 1}~)"]
    assert field("Depends") == ", ".join(wanted), field("Depends")
    # Both forms, and the German catalogue; the schema is compiled by the system, not shipped so.
    for path in ("extension.js", "extension/__init__.js", "prefs.js", "prefs/__init__.js",
                 "legacy/topBar.js", "lib/topBar.js",
                 "locale/de/LC_MESSAGES/tarrowby-gnome-shell.mo"):
        assert os.path.isfile(os.path.join(folder, path)), f"the extension lacks {path}"
    assert not os.path.exists(os.path.join(folder, "schemas")), "a compiled schema is shipped"


def test(session):
    if len(sys.argv) != 4:
        e2e.fail(f"usage: {sys.argv[0]} <built tarrowby> <build folder> <project version>")
    version = sys.argv[3]
    debs = build_debs(sys.argv[2], os.path.join(session.root, "package"))
    deb = debs[PROGRAM]

    def field(name):
        return deb_field(deb, name)

    assert os.path.basename(deb) == f"{PROGRAM}_{version}-1_amd64.deb", deb
    assert field("Version").startswith(f"{version}-"), field("Version")
    depends = field("Depends")
    for library in ("libqt6core6", "libqt6widgets6", "libc6"):
        assert library in depends, f"Depends lacks {library}: {depends}"
    # Qt's own translations put dialog buttons in the user's language.
    assert "qt6-translations-l10n" in field("Recommends"), field("Recommends")
    # An SVG window icon loads through a plug-in that no library pulls in, from the package that
    # holds it on this release (libqt6svg6 on Debian 12, qt6-svg-plugins later).
    owner = session.run(["dpkg-query", "--search", "*/qt6/plugins/imageformats/libqsvg.so"])
    svg_package = owner.stdout.split(":")[0]
    assert svg_package in field("Recommends").split(", "), (svg_package, field("Recommends"))

    contents = session.run(["dpkg-deb", "-c", deb]).stdout
    for path in ("./usr/bin/tarrowby", "./usr/share/applications/org.example.Tarrowby.desktop",
                 "./usr/share/metainfo/org.example.Tarrowby.metainfo.xml",
                 "./usr/share/icons/hicolor/scalable/apps/org.example.Tarrowby.svg",
                 "./usr/share/icons/hicolor/48x48/apps/org.example.Tarrowby.png",
                 "./usr/share/tarrowby/translations/tarrowby_de.qm",
                 "./usr/share/tarrowby/translations/tarrowby_zh_CN.qm"):
        assert path in contents, f"the package lacks {path}:\n{contents}"

    check_extension(session, debs[EXTENSION], version)

    # Whether apt could install both here, every dependency included, without touching the
    # system: as on a machine without them, for a developer may have them installed already,
    # which apt would answer with "already the newest version".
    simulated = subprocess.run(["apt-get", "install", "--simulate", "--no-install-recommends",
                                "-o", f"Dir::State::status={status_without_ours(session)}",
                                deb, debs[EXTENSION]], capture_output=True, text=True)
    assert (simulated.returncode == 0 and "Inst tarrowby" in simulated.stdout
            and f"Inst {EXTENSION}" in simulated.stdout), (
        f"apt would not install the packages:\n{simulated.stdout}{simulated.stderr}")

    root = os.path.join(session.root, "unpacked")
    session.run(["dpkg-deb", "-x", deb, root])
    program = session.start(os.path.join(root, "usr", "bin", "tarrowby"),
                            clock="2026-07-05 10:00:00")
    line = e2e.wait_for("the signature file", lambda: e2e.read_text(session.path("Vornak.txt")))
    assert line == "I Can't Wait! (30 Days To Go!)\n", f"signature file holds {line!r}"
    assert program.title() == "30 Days To Go!", program.title()
    program.stop()


if __name__ == "__main__":
    e2e.main(test)
