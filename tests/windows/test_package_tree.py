#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The Windows package's folder, as `cmake --install` lays it out for the zip: it holds the
program (windowed, with its console companion), the window module, Qt's libraries and plug-ins,
the MinGW-w64 runtime and Qt's translations; every library any of them imports is in the folder
or is part of Windows; and the program runs from the folder alone, with no other path to
libraries.

    test_package_tree.py <build folder> <objdump> <wine-run.sh> <version>
"""

import os
import subprocess
import sys
import tempfile

REQUIRED = [
    "tarrowby.exe", "tarrowby.com", "tarrowby-window.dll", "qt.conf", "LICENSE.txt",
    "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
    "libgcc_s_seh-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll",
    "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
    "imageformats/qico.dll", "imageformats/qgif.dll", "imageformats/qjpeg.dll",
    "translations/qtbase_de.qm", "translations/qtbase_ja.qm",
]
# The subsystem each program is built for: no console for the window, a console for the
# command line.
SUBSYSTEMS = {"tarrowby.exe": "Windows GUI", "tarrowby.com": "Windows CUI"}


def run(argv, **options):
    result = subprocess.run(argv, capture_output=True, text=True, **options)
    assert result.returncode == 0, (
        f"{' '.join(argv)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def is_api_set(name):
    """Windows resolves these names to its own libraries itself; no file carries them."""
    return name.lower().startswith(("api-ms-win-", "ext-ms-win-"))


def imports(objdump, path):
    """The libraries a program or library names in its import table, and its subsystem."""
    names, subsystem = [], None
    for line in run([objdump, "-p", path]).splitlines():
        line = line.strip()
        if line.startswith("DLL Name:"):
            names.append(line.split(":", 1)[1].strip())
        elif line.startswith("Subsystem"):
            subsystem = line.split("(", 1)[-1].rstrip(")")
    return names, subsystem


def main():
    build_dir, objdump, wine_run, version = sys.argv[1:5]
    wine_prefix = os.path.join(build_dir, "wine-prefix")
    with tempfile.TemporaryDirectory() as temporary:
        folder = os.path.join(temporary, "Tarrowby")
        run(["cmake", "--install", build_dir, "--prefix", folder])

        missing = [name for name in REQUIRED if not os.path.isfile(os.path.join(folder, name))]
        assert not missing, f"missing from the package: {missing}"

        # Make the Wine prefix (on first use) before looking into its system folder.
        environment = dict(os.environ)
        environment.pop("WINEPATH", None)
        started = run([wine_run, "--prefix", wine_prefix, os.path.join(folder, "tarrowby.com"),
                       "--version"], env=environment)
        assert started.strip() == f"tarrowby {version}", f"--version printed {started!r}"

        system = {name.lower() for name in
                  os.listdir(os.path.join(wine_prefix, "drive_c", "windows", "system32"))}
        shipped = {name.lower() for name in os.listdir(folder)}
        unresolved = []
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.lower().endswith((".exe", ".com", ".dll")):
                    continue
                path = os.path.join(root, name)
                names, subsystem = imports(objdump, path)
                relative = os.path.relpath(path, folder)
                if relative in SUBSYSTEMS:
                    assert subsystem == SUBSYSTEMS[relative], f"{relative}: {subsystem}"
                unresolved += [f"{relative} needs {dll}" for dll in names
                               if dll.lower() not in shipped and dll.lower() not in system
                               and not is_api_set(dll)]
        assert not unresolved, "libraries neither shipped nor part of Windows:\n" + \
            "\n".join(unresolved)
    print("package folder complete; tarrowby.com --version ran from it alone")


if __name__ == "__main__":
    main()
