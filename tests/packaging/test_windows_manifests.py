#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The Windows package manifests that packaging/windows/manifests.py writes pass winget's and
Scoop's own schemas and carry the hashes of the files they download, for a small installer and
zip made here; a manifest with a fault of the kinds the stores refuse fails the same check; the
YAML it writes reads back as the values given; a zip the manifests cannot describe is refused.

    test_windows_manifests.py
"""

import copy
import json
import pathlib
import sys
import tempfile
import unittest
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(ROOT / "packaging" / "windows"))
import manifest_checks as checks  # noqa: E402
import manifests  # noqa: E402

URL = "https://example.org/tarrowby/releases"


def make_zip(path, entries):
    with zipfile.ZipFile(path, "w") as archive:
        for name in entries:
            archive.writestr(name, f"stand-in for {name}\n")


class Fixture:
    """An installer and a zip for a version, and the manifests written for them."""

    def __init__(self, folder, version="2.1.0", zip_entries=None):
        self.folder = pathlib.Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)
        self.version = version
        top = f"tarrowby-{version}-windows-x64"
        self.zip = self.folder / f"{top}.zip"
        make_zip(self.zip, zip_entries or [f"{top}/tarrowby.exe", f"{top}/tarrowby.com",
                                           f"{top}/Qt6Core.dll"])
        self.installer = self.folder / f"tarrowby-{version}-setup.exe"
        self.installer.write_bytes(b"MZ stand-in installer " + version.encode())
        self.out = self.folder / "manifests"

    def write(self):
        return manifests.manifests(self.installer, self.zip, self.version, URL, self.out)

    @property
    def winget(self):
        return self.out / "winget"

    @property
    def scoop(self):
        return self.out / "scoop" / "tarrowby.json"


class Manifests(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def test_valid_with_the_files_hashes(self):
        # A released version (with its date in CHANGELOG.md) and one still in the making.
        for version in ("2.1.0", "99.0.0"):
            with self.subTest(version=version):
                fixture = Fixture(pathlib.Path(self.folder.name) / version, version)
                fixture.write()
                self.assertEqual(checks.winget_faults(fixture.winget), [])
                self.assertEqual(checks.scoop_faults(fixture.scoop), [])
                self.assertEqual(checks.hash_faults(fixture.winget, fixture.scoop,
                                                    fixture.folder, f"{URL}/{version}/"), [])
                installer = checks.winget_documents(fixture.winget)["installer"][1]
                self.assertEqual(installer.get("ReleaseDate") is not None, version == "2.1.0")
                scoop = json.loads(fixture.scoop.read_text(encoding="utf-8"))
                self.assertEqual(scoop["architecture"]["64bit"]["extract_dir"],
                                 f"tarrowby-{version}-windows-x64")

    def test_a_changed_file_is_caught_by_its_hash(self):
        fixture = Fixture(self.folder.name)
        fixture.write()
        fixture.zip.write_bytes(fixture.zip.read_bytes() + b"\0")
        faults = checks.hash_faults(fixture.winget, fixture.scoop, fixture.folder,
                                    f"{URL}/2.1.0/")
        self.assertEqual(len(faults), 1, faults)
        self.assertIn(fixture.zip.name, faults[0])

    def test_faults_the_stores_refuse_are_found(self):
        fixture = Fixture(self.folder.name)
        fixture.write()
        pristine = {path: path.read_text(encoding="utf-8")
                    for path in [*fixture.winget.glob("*.yaml"), fixture.scoop]}
        installer = fixture.winget / "Example.Tarrowby.installer.yaml"
        locale = fixture.winget / "Example.Tarrowby.locale.en-US.yaml"

        def installers(document):
            return document["Installers"][0]

        rows = [
            ("no installer hash", installer, lambda d: installers(d).pop("InstallerSha256")),
            ("a short hash", installer,
             lambda d: installers(d).update(InstallerSha256="ABC123")),
            ("an unknown scope", installer, lambda d: d.update(Scope="everyone")),
            ("an unknown upgrade", installer, lambda d: d.update(UpgradeBehavior="replace")),
            ("a date that is none", installer, lambda d: d.update(ReleaseDate="2026-02-30")),
            ("another version", installer, lambda d: d.update(PackageVersion="2.1.1")),
            ("no licence", locale, lambda d: d.pop("License")),
            ("a tag too long", locale, lambda d: d["Tags"].append("t" * 41)),
            ("a Scoop hash that is none", fixture.scoop,
             lambda d: d["architecture"]["64bit"].update(hash="not-a-hash")),
            ("a Scoop field of its own", fixture.scoop, lambda d: d.update(publisher="us")),
        ]
        for what, path, change in rows:
            with self.subTest(what):
                for original, text in pristine.items():
                    original.write_text(text, encoding="utf-8")
                if path.suffix == ".json":
                    document = json.loads(path.read_text(encoding="utf-8"))
                    change(document)
                    path.write_text(json.dumps(document), encoding="utf-8")
                else:
                    document = checks.yaml.safe_load(path.read_text(encoding="utf-8"))
                    change(document)
                    header = path.read_text(encoding="utf-8").splitlines()[0]
                    path.write_text(header + "\n" + "\n".join(manifests.yaml_lines(document)),
                                    encoding="utf-8")
                faults = checks.winget_faults(fixture.winget) + checks.scoop_faults(fixture.scoop)
                self.assertNotEqual(faults, [], what)

    def test_yaml_reads_back_as_written(self):
        rows = {
            "plain": "Tarrowby",
            "a colon and a hash": "Note: see #3",
            "a leading dash and quotes": "- \"30 Days\" 'to go'",
            "typographic quotes": "“30 Days 5 Hours To Go!”",
            "a backslash": "%LocalAppData%\\Programs\\Tarrowby",
            "lines": "first\n\n- second\n- third",
            "a word YAML 1.1 reads as a truth": "yes",
            "a number": "2.10",
            "other scripts": "倒计时 عدّ",
        }
        document = {"Strings": dict(rows), "List": list(rows.values()),
                    "Nested": [{"Code": 2, "Text": "a: b"}, {"Code": 3, "Text": "- c"}]}
        text = "\n".join(manifests.yaml_lines(copy.deepcopy(document)))
        self.assertEqual(checks.yaml.safe_load(text), document)

    def test_a_zip_that_cannot_be_described_is_refused(self):
        rows = [
            ("files at the top", ["tarrowby.exe", "tarrowby.com"]),
            ("two top folders", ["a/tarrowby.exe", "a/tarrowby.com", "b/readme.txt"]),
            ("no console companion", ["tarrowby-2.1.0-windows-x64/tarrowby.exe"]),
        ]
        for what, entries in rows:
            with self.subTest(what):
                fixture = Fixture(pathlib.Path(self.folder.name) / what.replace(" ", "-"),
                                  zip_entries=entries)
                with self.assertRaises(ValueError):
                    fixture.write()
                self.assertFalse((fixture.scoop).exists())


if __name__ == "__main__":
    print(checks.describe_validator())
    unittest.main(verbosity=2)
