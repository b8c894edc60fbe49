# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What the package tests share: CPack's two .deb files built from a build folder into a folder
of the test's own, so that tests running side by side never share CPack's staging tree, and the
skip where a checking tool is not installed."""

import glob
import os
import shutil
import subprocess
import sys

# ctest reports a test that exits with this code as skipped (SKIP_RETURN_CODE).
SKIP = 77


def skip_unless_installed(tool):
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is not installed; scripts/install-deps.sh test installs it")
        sys.exit(SKIP)


# The packages one cpack run makes: the program, and the GNOME Shell extension that shows its
# countdown in the top bar.
PROGRAM = "tarrowby"
EXTENSION = "gnome-shell-extension-tarrowby"


def build_debs(build_dir, out_dir):
    """Builds the packages into out_dir and returns their paths by package name."""
    cpack = subprocess.run(["cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                            "-B", out_dir], capture_output=True, text=True, timeout=300)
    assert cpack.returncode == 0, f"cpack failed:\n{cpack.stdout}{cpack.stderr}"
    debs = {deb_field(path, "Package"): path for path in glob.glob(os.path.join(out_dir, "*.deb"))}
    assert sorted(debs) == sorted([PROGRAM, EXTENSION]), f"cpack made {debs}"
    return debs


def deb_field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True,
                          check=True).stdout.strip()
