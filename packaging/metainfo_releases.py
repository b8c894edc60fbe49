#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Prints the AppStream <releases> element for the releases in a changelog, each with its date
and its items as release notes, for the build to put into the metainfo:

    metainfo_releases.py CHANGELOG.md
"""

import pathlib
import sys
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import changelog  # noqa: E402


def releases_element(text, indent="  "):
    lines = [f"{indent}<releases>"]
    for release in changelog.releases(text):
        attributes = f"version={quoteattr(release.version)} date={quoteattr(release.date)}"
        if not release.items:
            lines.append(f"{indent * 2}<release {attributes}/>")
            continue
        lines.append(f"{indent * 2}<release {attributes}>")
        lines.append(f"{indent * 3}<description>")
        lines.append(f"{indent * 4}<ul>")
        lines += [f"{indent * 5}<li>{escape(item)}</li>" for item in release.items]
        lines.append(f"{indent * 4}</ul>")
        lines.append(f"{indent * 3}</description>")
        lines.append(f"{indent * 2}</release>")
    lines.append(f"{indent}</releases>")
    return "\n".join(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} CHANGELOG.md")
    try:
        text = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
        print(releases_element(text))
    except (OSError, ValueError) as error:
        sys.exit(f"{sys.argv[1]}: {error}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
