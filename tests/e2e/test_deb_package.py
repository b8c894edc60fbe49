#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""CPack's .deb: named and versioned as the project, with its library dependencies worked out,
installable on this system (apt's simulation), and the program from it starts and counts."""

import os
import subprocess
import sys

import e2e_support as e2e
from package_support import build_deb, deb_field


def test(session):
    if len(sys.argv) != 4:
        e2e.fail(f"usage: {sys.argv[0]} <built tarrowby> <build folder> <project version>")
    deb = build_deb(sys.argv[2], os.path.join(session.root, "package"))

    def field(name):
        return deb_field(deb, name)

    assert field("Package") == "tarrowby", field("Package")
    assert field("Version").startswith(f"{sys.argv[3]}-"), field("Version")
    depends = field("Depends")
    for library in ("libqt6core6", "libqt6widgets6", "libc6"):
        assert library in depends, f"Depends lacks {library}: {depends}"
    # Qt's own translations put dialog buttons in the user's language.
    assert "qt6-translations-l10n" in field("Recommends"), field("Recommends")

    contents = session.run(["dpkg-deb", "-c", deb]).stdout
    for path in ("./usr/bin/tarrowby", "./usr/share/applications/org.example.Tarrowby.desktop",
                 "./usr/share/metainfo/org.example.Tarrowby.metainfo.xml",
                 "./usr/share/icons/hicolor/scalable/apps/org.example.Tarrowby.svg",
                 "./usr/share/icons/hicolor/48x48/apps/org.example.Tarrowby.png",
                 "./usr/share/tarrowby/translations/tarrowby_de.qm",
                 "./usr/share/tarrowby/translations/tarrowby_zh_CN.qm"):
        assert path in contents, f"the package lacks {path}:\n{contents}"

    # Whether apt could install it here, every dependency included, without touching the system.
    simulated = subprocess.run(["apt-get", "install", "--simulate", "--no-install-recommends",
                                deb], capture_output=True, text=True)
    assert simulated.returncode == 0 and "Inst tarrowby" in simulated.stdout, (
        f"apt would not install the package:\n{simulated.stdout}{simulated.stderr}")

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
