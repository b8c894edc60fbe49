# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The releases that CHANGELOG.md records, which the AppStream metainfo, the Windows package
manifests and the release command all take from it: each `## VERSION (YYYY-MM-DD)` heading,
newest first, with its items as plain text. A section without a date (`## Unreleased`) is no
release yet and is left out."""

import datetime
import re
from dataclasses import dataclass, field

HEADING = re.compile(r"^## +(?P<title>.*?) *$")
RELEASE = re.compile(r"^(?P<version>[0-9]+(?:\.[0-9]+)*) +\((?P<date>[0-9]{4}-[0-9]{2}-[0-9]{2})\)$")
ITEM = re.compile(r"^[-*] +(?P<text>.*)$")


@dataclass
class Release:
    version: str
    date: str
    items: list = field(default_factory=list)


def plain(markdown):
    """The text of a line of Markdown as a person reads it: no emphasis or code marks, a link's
    words without its address."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", markdown)
    text = re.sub(r"(\*\*|__)(.+?)\1", r"\2", text)
    text = re.sub(r"`([^`]*)`", r"\1", text)
    return " ".join(text.split())


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def releases(text):
    """The dated sections of a changelog, newest first. A heading that looks dated but is not a
    real date, or releases out of order, are errors: a release must never be listed wrongly."""
    found = []
    current = None
    item = None
    after_blank = False
    for number, line in enumerate(text.splitlines(), 1):
        heading = HEADING.match(line)
        if heading:
            current = item = None
            match = RELEASE.match(heading["title"])
            if match:
                try:
                    datetime.date.fromisoformat(match["date"])
                except ValueError:
                    raise ValueError(f"line {number}: {match['date']} is no date") from None
                current = Release(match["version"], match["date"])
                found.append(current)
            elif re.search(r"[0-9]+\.[0-9]+", heading["title"]) and "unreleased" not in \
                    heading["title"].lower():
                raise ValueError(f"line {number}: '{line}' names a version without its date "
                                 "as (YYYY-MM-DD)")
            continue
        if current is None:
            continue
        bullet = ITEM.match(line)
        if bullet:
            item = [bullet["text"]]
            current.items.append(item)
            after_blank = False
        elif not line.strip():
            after_blank = True
        elif item is not None and (line.startswith(" ") or not after_blank):
            # An item's next line, indented or (as Markdown has it) straight after it.
            item.append(line.strip())
        else:
            # A paragraph of its own between the items.
            item = [line.strip()]
            current.items.append(item)
            after_blank = False
    for release in found:
        release.items = [plain(" ".join(lines)) for lines in release.items]
    for newer, older in zip(found, found[1:]):
        if version_key(newer.version) <= version_key(older.version) or newer.date < older.date:
            raise ValueError(f"{newer.version} ({newer.date}) stands above {older.version} "
                             f"({older.date}): the newest release comes first")
    return found


def release(text, version):
    """The release of that version, or None while it has no dated section."""
    return next((r for r in releases(text) if r.version == version), None)
