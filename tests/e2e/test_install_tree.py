#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""`cmake --install` puts the program, its window module, its manual page, its desktop entry, its
icons and its AppStream metainfo in place; the installed program finds its module, and the desktop
entry, metainfo and manual page pass their validators. The GNOME Shell extension goes in too, in
both its forms, with its settings schema compiled where the shell looks for it."""

import configparser
import glob
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

APP_ID = "org.example.Tarrowby"
EXTENSION_UUID = "tarrowby@example.org"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def run(argv, env=None):
    result = subprocess.run(argv, capture_output=True, text=True, env=env)
    assert result.returncode == 0, (
        f"{' '.join(argv)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def check(build_dir, prefix):
    run(["cmake", "--install", build_dir, "--prefix", prefix])
    share = os.path.join(prefix, "share")
    program = os.path.join(prefix, "bin", "tarrowby")
    assert os.access(program, os.X_OK), f"no program at {program}"

    desktop = os.path.join(share, "applications", f"{APP_ID}.desktop")
    run(["desktop-file-validate", desktop])
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding="utf-8")
    keys = entry["Desktop Entry"]
    for key in ("Name", "Comment", "Icon", "Exec"):
        assert keys.get(key), f"the desktop entry has no {key}"
    assert "Utility" in keys["Categories"].split(";"), keys["Categories"]
    assert keys["Exec"].split()[0] == "tarrowby", f"Exec={keys['Exec']}"

    icons = os.path.join(share, "icons", "hicolor")
    wanted = [os.path.join(icons, f"{s}x{s}", "apps", f"{keys['Icon']}.png") for s in ICON_SIZES]
    wanted.append(os.path.join(icons, "scalable", "apps", f"{keys['Icon']}.svg"))
    missing = [path for path in wanted if not os.path.isfile(path)]
    assert not missing, f"icons missing: {missing}"

    metainfo = os.path.join(share, "metainfo", f"{APP_ID}.metainfo.xml")
    run(["appstreamcli", "validate", "--no-net", "--strict", metainfo])
    # The tree check also matches the metainfo's launchable to the installed desktop entry.
    run(["appstreamcli", "validate-tree", "--no-net", prefix])

    check_program(prefix, program)
    check_extension(share)


def check_extension(share):
    """Every module of the ES module form has its counterpart in the legacy form, the metadata
    names its schema and domain, and the installed schema is compiled and gives the defaults."""
    folder = os.path.join(share, "gnome-shell", "extensions", EXTENSION_UUID)
    with open(os.path.join(folder, "metadata.json"), encoding="utf-8") as f:
        metadata = json.load(f)
    assert metadata["uuid"] == EXTENSION_UUID, metadata
    modules = sorted(os.listdir(os.path.join(folder, "lib")))
    assert modules and modules == sorted(os.listdir(os.path.join(folder, "legacy"))), modules
    for entry in ("extension.js", "prefs.js", "extension/__init__.js", "prefs/__init__.js",
                  "stylesheet.css"):
        assert os.path.isfile(os.path.join(folder, entry)), f"the extension lacks {entry}"
    catalogues = glob.glob(os.path.join(folder, "locale", "*", "LC_MESSAGES",
                                        f"{metadata['gettext-domain']}.mo"))
    assert len(catalogues) == 12, f"catalogues: {catalogues}"
    schemas = os.path.join(share, "glib-2.0", "schemas")
    assert os.path.isfile(os.path.join(schemas, "gschemas.compiled")), "the schema is not compiled"
    events = run(["gsettings", "--schemadir", schemas, "get", metadata["settings-schema"],
                  "events"], env=dict(os.environ, GSETTINGS_BACKEND="memory"))
    assert events.strip() == "@as []", events


def check_program(prefix, program):
    """The manual page reads without a warning, and the installed program prints on Qt Core and
    starts its window from the module in its private library folder."""
    pages = glob.glob(os.path.join(prefix, "share", "man", "man1", "tarrowby.1.gz"))
    assert pages, "no manual page"
    with gzip.open(pages[0], "rt", encoding="utf-8") as page:
        warnings = subprocess.run(["groff", "-man", "-ww", "-z"], input=page.read(),
                                  capture_output=True, text=True)
    assert warnings.returncode == 0 and not warnings.stderr, f"groff: {warnings.stderr}"
    version = run([program, "--version"]).split()[-1]
    with gzip.open(pages[0], "rt", encoding="utf-8") as page:
        assert f'"Tarrowby {version}"' in page.read(), "the manual page has another version"

    # In a German session, help and complaints come from the installed translations, the
    # option parser's from Qt's.
    german = dict(os.environ, LANGUAGE="de", LC_ALL="C.UTF-8")
    assert run([program, "--help"], env=german).startswith("Aufruf:"), "no German help"
    wrong = subprocess.run([program, "--no-such-option"], env=german, capture_output=True,
                           text=True)
    assert "Unbekannte Option" in wrong.stderr and "Siehe" in wrong.stderr, wrong.stderr

    modules = glob.glob(os.path.join(prefix, "lib*", "**", "tarrowby", "tarrowby-window.so"),
                        recursive=True)
    assert modules, "no window module in the library folder"

    config = tempfile.mkdtemp(prefix="tarrowby-install-config-")
    try:
        env = dict(os.environ, XDG_CONFIG_HOME=config, HOME=config, QT_QPA_PLATFORM="offscreen")
        window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
        settings = os.path.join(config, "Tarrowby", "tarrowby.conf")
        deadline = time.monotonic() + 20
        # Its first run saves the settings: the window is up.
        while not os.path.exists(settings) and window.poll() is None:
            assert time.monotonic() < deadline, "the installed window never saved its settings"
            time.sleep(0.05)
        running = window.poll() is None
        window.terminate()
        _, errors = window.communicate(timeout=10)
        assert running, f"the installed window ended at once: {errors}"
    finally:
        shutil.rmtree(config, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} <build folder>")
    for tool in ("desktop-file-validate", "appstreamcli", "groff", "gsettings"):
        if shutil.which(tool) is None:
            sys.exit(f"FAIL: {tool} is missing; run scripts/install-deps.sh test")
    prefix = tempfile.mkdtemp(prefix="tarrowby-install-")
    try:
        check(sys.argv[1], prefix)
    except AssertionError as error:
        sys.exit(f"FAIL: {error}")
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
