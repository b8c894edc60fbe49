#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Fails on any string of the top bar's extension that a person would read in English in a
translated session.

xgettext first reads the extension's sources and settings schema afresh, and msgmerge brings
each language's catalogue up to that, as `update_gnome_shell_translations` would: a string added
or changed since shows as untranslated or fuzzy here, and one that is gone as obsolete. Every
message must then be translated, not fuzzy, and keep its placeholder (msgfmt --check), and each
catalogue must say which language it is.

    check_catalogues.py <extension source folder> <language>...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

TOOLS = ("xgettext", "msgmerge", "msgfmt", "msgattrib")


def run(argv):
    result = subprocess.run(argv, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} failed:\n{result.stderr}")
    return result


def sources(folder):
    lib = os.path.join(folder, "lib")
    found = sorted(os.path.join(lib, name) for name in os.listdir(lib) if name.endswith(".js"))
    found += sorted(os.path.join(folder, name) for name in os.listdir(folder)
                    if name.endswith(".gschema.xml"))
    return found


def catalogue_faults(language, catalogue, template, scratch):
    merged = os.path.join(scratch, f"{language}.po")
    shutil.copyfile(catalogue, merged)
    run(["msgmerge", "--quiet", "--update", "--backup=none", merged, template])
    faults = []
    statistics = run(["msgfmt", "--check", "--statistics", "-o", os.devnull, merged]).stderr
    for kind in ("fuzzy", "untranslated"):
        count = re.search(rf"(\d+) {kind}", statistics)
        if count:
            faults.append(f"{count[1]} {kind} (msgattrib --only-{kind} lists them)")
    obsolete = run(["msgattrib", "--only-obsolete", merged]).stdout
    if "msgid" in obsolete:
        faults.append("strings that are gone from the code (obsolete)")
    with open(catalogue, encoding="utf-8") as f:
        if f'"Language: {language}\\n"' not in f.read():
            faults.append(f"no Language: {language} in its header")
    return [f"{os.path.basename(catalogue)}: {fault}" for fault in faults]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        sys.exit(f"FAIL: {', '.join(missing)} missing; scripts/install-deps.sh test installs them")
    folder, languages = sys.argv[1], sys.argv[2:]
    scratch = tempfile.mkdtemp(prefix="tarrowby-catalogues-")
    faults = []
    try:
        template = os.path.join(scratch, "template.pot")
        run(["xgettext", "--from-code=UTF-8", "--keyword=_", "-o", template] + sources(folder))
        for language in languages:
            catalogue = os.path.join(folder, "po", f"{language}.po")
            if not os.path.isfile(catalogue):
                faults.append(f"no catalogue {catalogue}")
                continue
            faults += catalogue_faults(language, catalogue, template, scratch)
    except AssertionError as error:
        faults.append(str(error))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if faults:
        print("FAIL: run `cmake --build build --target update_gnome_shell_translations` and "
              "translate:\n  " + "\n  ".join(faults), file=sys.stderr)
        sys.exit(1)
    print(f"PASS: {len(languages)} catalogues complete")


if __name__ == "__main__":
    main()
