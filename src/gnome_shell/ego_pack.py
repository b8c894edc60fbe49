#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Makes the pack of one form of the extension for extensions.gnome.org with `gnome-extensions
pack`, from the extension as the build put it together: the ES modules for GNOME Shell 45 and
later ("modules"), or the `imports` form of 43 and 44 ("legacy"), whose entry points are then
extension.js and prefs.js themselves. The site takes one form per upload, each naming only the
shell versions it loads in. Whatever the tool's version, the settings schema goes in as the
form's shells want it: compiled for 43 and 44, which do not compile it themselves, and as XML
alone for 45 and later, where the site refuses a compiled one.

    ego_pack.py modules|legacy <built extension> <schema.xml> <po folder> <gettext domain>
                <pack.zip> <shell version>...
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

COMPILED = "schemas/gschemas.compiled"


def put_together(form, built, folder):
    """The form's files in folder, as `gnome-extensions pack` takes them: extension.js,
    prefs.js and stylesheet.css at the top, and the modules as one extra source."""
    if form == "modules":
        entries = {"extension.js": "extension.js", "prefs.js": "prefs.js"}
        modules = "lib"
    else:
        entries = {"extension/__init__.js": "extension.js", "prefs/__init__.js": "prefs.js"}
        modules = "legacy"
    entries["stylesheet.css"] = "stylesheet.css"
    for source, name in entries.items():
        shutil.copyfile(os.path.join(built, source), os.path.join(folder, name))
    shutil.copytree(os.path.join(built, modules), os.path.join(folder, modules))
    return modules


def fix_schema(form, zip_path, schema, work):
    """Adds or removes the compiled schema, as the form needs it."""
    with zipfile.ZipFile(zip_path) as pack:
        entries = [(info, pack.read(info)) for info in pack.infolist()]
    entries = [(info, data) for info, data in entries if info.filename != COMPILED]
    if form == "legacy":
        schemas = os.path.join(work, "schemas")
        os.makedirs(schemas)
        shutil.copy(schema, schemas)
        subprocess.run(["glib-compile-schemas", "--strict", schemas], check=True)
        with open(os.path.join(schemas, "gschemas.compiled"), "rb") as f:
            entries.append((zipfile.ZipInfo(COMPILED, (2026, 1, 1, 0, 0, 0)), f.read()))
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED) as pack:
        for info, data in entries:
            pack.writestr(info, data)


def main():
    if len(sys.argv) < 8 or sys.argv[1] not in ("modules", "legacy"):
        sys.exit(__doc__)
    form, built, schema, podir, domain, output = sys.argv[1:7]
    versions = sys.argv[7:]
    with tempfile.TemporaryDirectory(prefix="tarrowby-pack-") as work:
        source = os.path.join(work, "source")
        os.makedirs(source)
        with open(os.path.join(built, "metadata.json"), encoding="utf-8") as f:
            metadata = json.load(f)
        metadata["shell-version"] = versions
        with open(os.path.join(source, "metadata.json"), "w", encoding="utf-8") as f:
            json.dump(metadata, f, indent=2, ensure_ascii=False)
            f.write("\n")
        modules = put_together(form, built, source)
        out = os.path.join(work, "out")
        # GNOME Shell 43's tool crashes on an out folder that is not there yet.
        os.makedirs(out)
        subprocess.run(["gnome-extensions", "pack", source, f"--extra-source={modules}",
                        f"--schema={os.path.abspath(schema)}",
                        f"--podir={os.path.abspath(podir)}", f"--gettext-domain={domain}",
                        f"--out-dir={out}", "--force"], check=True)
        packed = os.path.join(out, f"{metadata['uuid']}.shell-extension.zip")
        fix_schema(form, packed, schema, work)
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        shutil.move(packed, output)


if __name__ == "__main__":
    main()
