#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The releases that the AppStream metainfo and the Windows manifests take from CHANGELOG.md:
dated sections only, newest first, their items as plain text that survives XML; a changelog
that would list a release wrongly is refused; and the metainfo of the build lists exactly the
releases of the changelog it was built with.

    test_changelog_releases.py <built metainfo> <CHANGELOG.md>
"""

import pathlib
import sys
import unittest
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "packaging"))
import changelog  # noqa: E402
import metainfo_releases  # noqa: E402

CHANGELOG = """# Changes

## Unreleased

- Not out yet.

## 2.10.0 (2027-01-05)

- A **bold** claim about `--print` and [the manual](https://example.org/manual), which
  goes on over a second line.

- Fish & chips <for> "everyone",
straight on.

A paragraph of its own.

## 2.9.1 (2026-12-31)

## 2.9.0 (2026-12-31)

* A star item.
"""


def metainfo_releases_of(element):
    return [(release.get("version"), release.get("date"),
             [" ".join(li.itertext()) for li in release.iter("li")])
            for release in element.iter("release")]


class Releases(unittest.TestCase):
    def test_dated_sections_newest_first_as_plain_text(self):
        releases = changelog.releases(CHANGELOG)
        self.assertEqual([(r.version, r.date) for r in releases],
                         [("2.10.0", "2027-01-05"), ("2.9.1", "2026-12-31"),
                          ("2.9.0", "2026-12-31")])
        self.assertEqual(releases[0].items, [
            "A bold claim about --print and the manual, which goes on over a second line.",
            "Fish & chips <for> \"everyone\", straight on.",
            "A paragraph of its own.",
        ])
        self.assertEqual(releases[1].items, [])
        self.assertEqual(releases[2].items, ["A star item."])
        self.assertIsNone(changelog.release(CHANGELOG, "2.11.0"))

    def test_the_metainfo_element_reads_back_as_the_changelog(self):
        element = ET.fromstring(metainfo_releases.releases_element(CHANGELOG))
        self.assertEqual(metainfo_releases_of(element),
                         [(r.version, r.date, r.items) for r in changelog.releases(CHANGELOG)])

    def test_a_changelog_that_would_list_a_release_wrongly_is_refused(self):
        rows = {
            "a version without its date": "## 2.1.0\n\n- x\n",
            "a date that is none": "## 2.1.0 (2026-02-30)\n",
            "an older version above": "## 2.0.1 (2026-12-14)\n\n## 2.1.0 (2026-12-13)\n",
            "an older date above": "## 2.1.0 (2026-12-01)\n\n## 2.0.1 (2026-12-12)\n",
            "the same version twice": "## 2.1.0 (2026-12-13)\n\n## 2.1.0 (2026-12-13)\n",
        }
        for what, text in rows.items():
            with self.subTest(what):
                with self.assertRaises(ValueError):
                    changelog.releases(text)


class BuiltMetainfo(unittest.TestCase):
    metainfo = None
    changelog = None

    def test_lists_the_changelogs_releases(self):
        text = pathlib.Path(self.changelog).read_text(encoding="utf-8")
        built = ET.parse(self.metainfo).getroot()
        expected = [(r.version, r.date, r.items) for r in changelog.releases(text)]
        self.assertTrue(expected, "the changelog has no dated release")
        self.assertEqual(metainfo_releases_of(built), expected)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.rsplit("\n\n", 1)[1].strip())
    BuiltMetainfo.metainfo, BuiltMetainfo.changelog = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1], verbosity=2)
