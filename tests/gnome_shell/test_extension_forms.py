#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The built extension loads in gjs and its settings windows work, on a private X display:
the ES modules of GNOME Shell 45 and later against stubs of the shell's modules, and the
settings window of 43 and 44 through gjs's legacy importer (the shell test runs the rest of that
form). The shell's own libraries (St, Clutter) come from the installed GNOME Shell, as the
modules import them.

    test_extension_forms.py <extension folder>
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import e2e_support as e2e  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STUBS = os.path.join(HERE, "stubs")


def shell_libraries():
    """The folders of GNOME Shell's and mutter's private typelibs and libraries."""
    folders = sorted(set(os.path.dirname(path) for path in
                         glob.glob("/usr/lib/gnome-shell/St-*.typelib") +
                         glob.glob("/usr/lib/*/mutter-*/Clutter-*.typelib")))
    if len(folders) < 2:
        e2e.fail(f"GNOME Shell's St and mutter's Clutter are not installed; {e2e.INSTALL_HINT}")
    return ":".join(folders)


def main():
    if len(sys.argv) != 2:
        e2e.fail(f"usage: {sys.argv[0]} <extension folder>")
    if shutil.which("gjs") is None or shutil.which("Xvfb") is None:
        e2e.fail(f"gjs or Xvfb is missing; {e2e.INSTALL_HINT}")
    extension = os.path.abspath(sys.argv[1])
    root = tempfile.mkdtemp(prefix="tarrowby-forms-")
    processes = []
    try:
        libraries = shell_libraries()
        runtime = os.path.join(root, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": root,
            "XDG_CONFIG_HOME": os.path.join(root, "config"),
            "XDG_CACHE_HOME": os.path.join(root, "cache"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "DISPLAY": e2e.start_xvfb(processes),
            "GDK_BACKEND": "x11",
            # Nothing reaches dconf or a session bus.
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
            "G_RESOURCE_OVERLAYS": (f"/org/gnome/shell={STUBS}/shell:"
                                    f"/org/gnome/Shell/Extensions/js={STUBS}/extensions_service"),
            "GI_TYPELIB_PATH": libraries,
            "LD_LIBRARY_PATH": libraries,
        }
        for form in ("extension", "prefs", "legacy-prefs"):
            result = subprocess.run(
                ["gjs", "-m", os.path.join(HERE, "check_forms.js"), form, extension,
                 os.path.join(STUBS, "legacy")],
                env=env, capture_output=True, text=True, timeout=60)
            print(result.stdout, end="")
            if result.returncode != 0 or f"PASS ({form})" not in result.stdout:
                e2e.fail(f"{form} ({result.returncode}):\n{result.stderr}")
    finally:
        for process in processes:
            process.terminate()
            process.wait()
        shutil.rmtree(root, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
