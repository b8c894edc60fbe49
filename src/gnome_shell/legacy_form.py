#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Writes a module of lib/ in the form GNOME Shell 43 and 44 load: their `imports` in place of
ES module imports, and `var` where a module exports, as their importer shares only a module's
`var`s and functions. Only the few forms that lib/ uses are taken; any other import or export
stops the build, so that a new construct can never slip through half converted.

    legacy_form.py <module.js> <output.js>
"""

import re
import sys

IDENT = r"[A-Za-z_$][\w$]*"

# The shell's own modules live in its resources under ui/ and misc/, as imports.ui and
# imports.misc do in 43 and 44.
RULES = [
    (re.compile(rf"import ({IDENT}) from 'gi://({IDENT})\?version=([\d.]+)';$"),
     lambda m: f"imports.gi.versions.{m[2]} = '{m[3]}';\nconst {m[1]} = imports.gi.{m[2]};"),
    (re.compile(rf"import ({IDENT}) from 'gi://({IDENT})';$"),
     lambda m: f"const {m[1]} = imports.gi.{m[2]};"),
    (re.compile(rf"import ({IDENT}) from '(gettext|system|cairo)';$"),
     lambda m: f"const {m[1]} = imports.{m[2]};"),
    (re.compile(rf"import \* as ({IDENT}) from 'resource:///org/gnome/shell/(ui|misc)/({IDENT})\.js';$"),
     lambda m: f"const {m[1]} = imports.{m[2]}.{m[3]};"),
    (re.compile(rf"import \{{([^}}]*)\}} from '\./({IDENT})\.js';$"),
     lambda m: (f"const {{{local_names(m[1])}}} = "
                f"imports.misc.extensionUtils.getCurrentExtension().imports.legacy.{m[2]};")),
    (re.compile(rf"export class ({IDENT})\b(.*)$"), lambda m: f"var {m[1]} = class {m[1]}{m[2]}"),
    (re.compile(rf"export const ({IDENT}) = (.*)$"), lambda m: f"var {m[1]} = {m[2]}"),
    (re.compile(rf"export function ({IDENT})(.*)$"), lambda m: f"function {m[1]}{m[2]}"),
]

UNTAKEN = re.compile(r"^\s*(import|export)\b|\bimport\s*\(|\bimport\.meta\b")


def local_names(names):
    """`{a, b as c}` of an import, as destructuring writes it: `{a, b: c}`."""
    parts = [part.strip() for part in names.split(",") if part.strip()]
    return ", ".join(re.sub(rf"^({IDENT}) as ({IDENT})$", r"\1: \2", part) for part in parts)


def convert(text, source):
    lines = []
    exported = []
    for number, line in enumerate(text.splitlines(), 1):
        for pattern, replace in RULES:
            match = pattern.match(line)
            if match:
                line = replace(match)
                if line.startswith(("var ", "function ")):
                    exported.append(line.split()[1].rstrip("(=;"))
                break
        else:
            if UNTAKEN.search(line):
                sys.exit(f"{source}:{number}: no legacy form for: {line.strip()}")
        lines.append(line)
    # After the licence header, a line for the linters that know the legacy form.
    header_end = next(i for i, line in enumerate(lines) if not line.startswith("//"))
    note = [f"/* exported {' '.join(exported)} */", ""] if exported else []
    notice = [f"// Made from lib/{source.rsplit('/', 1)[-1]} for GNOME Shell 43 and 44; "
              "change that file, not this one.", ""]
    return "\n".join(lines[:header_end] + [""] + notice + note + lines[header_end + 1:]) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, output = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    converted = convert(text, source)
    with open(output, "w", encoding="utf-8") as f:
        f.write(converted)


if __name__ == "__main__":
    main()
