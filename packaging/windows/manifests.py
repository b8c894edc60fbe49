#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Writes the manifests that Windows package managers install Tarrowby from, for the installer
and the portable zip that the Windows build made:

    manifests.py --installer SETUP.EXE --zip ZIP --version VERSION --releases-url URL --out DIR

DIR/winget/ gets winget's multi-file manifest (version, installer and default locale, which go
into manifests/e/Example/Tarrowby/VERSION/ of the community repository), and DIR/scoop/ the
Scoop manifest tarrowby.json. Each names its file by its SHA-256 and downloads it from
URL/VERSION/<file name>. The words come from where they are kept already: the description,
licence and tags from the AppStream metainfo, the release date from CHANGELOG.md, and the
publisher and the uninstall entry's name from the installer's script, which winget matches
against what the installer registers."""

import argparse
import hashlib
import json
import os
import pathlib
import re
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "packaging"))
import changelog  # noqa: E402

WINGET_MANIFEST_VERSION = "1.28.0"
PACKAGE_IDENTIFIER = "Example.Tarrowby"
LOCALE = "en-US"
# The installer's exit status when it refuses to replace a copy that is running (and changes
# nothing); winget then tells the user to close the program.
INSTALLER_PROGRAM_RUNNING = 2


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def nsis_defines(path):
    """The installer script's `!define NAME "value"` lines, as a dictionary."""
    text = pathlib.Path(path).read_text(encoding="utf-8")
    return dict(re.findall(r'^!define +(\w+) +"([^"]*)"', text, re.M))


def metainfo_words(path):
    """The English summary, description (paragraphs, and list items marked as such), licence
    and keywords of the AppStream metainfo template."""
    root = ET.parse(path).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"

    def english(element):
        return element is not None and lang not in element.attrib

    def text(element):
        return " ".join("".join(element.itertext()).split())

    summary = next(text(e) for e in root.findall("summary") if english(e))
    blocks = []
    for element in root.find("description"):
        if element.tag == "p" and english(element):
            blocks.append(text(element))
        elif element.tag in ("ul", "ol"):
            items = [f"- {text(item)}" for item in element.findall("li") if english(item)]
            blocks.append("\n".join(items))
    keywords = [text(e) for e in root.find("keywords").findall("keyword") if english(e)]
    return {
        "summary": summary,
        "description": "\n\n".join(blocks),
        "licence": text(root.find("project_license")),
        "keywords": keywords,
    }


def zip_top_folder(path):
    """The one folder that holds everything in the zip, which Scoop is to install the content
    of."""
    with zipfile.ZipFile(path) as archive:
        tops = {name.split("/", 1)[0] for name in archive.namelist()}
        names = set(archive.namelist())
    if len(tops) != 1:
        raise ValueError(f"{path} holds {len(tops)} top entries, not one folder")
    top = tops.pop()
    for program in ("tarrowby.exe", "tarrowby.com"):
        if f"{top}/{program}" not in names:
            raise ValueError(f"{path} holds no {top}/{program}")
    return top


def yaml_scalar(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    # A JSON string is a YAML double-quoted scalar: whatever it holds, it reads back the same.
    return json.dumps(value, ensure_ascii=False)


def yaml_lines(value, indent=""):
    """Block-style YAML for the dictionaries, lists, strings and numbers of a manifest."""
    lines = []
    if isinstance(value, dict):
        for key, item in value.items():
            if isinstance(item, (dict, list)):
                lines.append(f"{indent}{key}:")
                lines += yaml_lines(item, indent + "  ")
            else:
                lines.append(f"{indent}{key}: {yaml_scalar(item)}")
    else:
        for item in value:
            if isinstance(item, (dict, list)):
                nested = yaml_lines(item, indent + "  ")
                lines.append(f"{indent}- {nested[0].lstrip()}")
                lines += nested[1:]
            else:
                lines.append(f"{indent}- {yaml_scalar(item)}")
    return lines


def write_atomically(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=path.parent, delete=False,
                                     prefix=f".{path.name}.", newline="\n") as f:
        f.write(text)
        temporary = f.name
    os.replace(temporary, path)


def write_winget(out, manifest_type, schema, fields):
    text = (f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{schema}."
            f"{WINGET_MANIFEST_VERSION}.schema.json\n\n")
    text += "\n".join(yaml_lines(fields)) + "\n"
    write_atomically(out, text)


def manifests(installer, archive, version, releases_url, out, source=ROOT):
    """Writes the manifests into out; returns their paths."""
    out = pathlib.Path(out)
    words = metainfo_words(source / "packaging" / "org.example.Tarrowby.metainfo.xml.in")
    nsis = nsis_defines(source / "packaging" / "windows" / "tarrowby.nsi")
    released = changelog.release((source / "CHANGELOG.md").read_text(encoding="utf-8"), version)
    base = f"{releases_url.rstrip('/')}/{version}"
    product = nsis["PRODUCT"]
    common = {"PackageIdentifier": PACKAGE_IDENTIFIER, "PackageVersion": version}
    written = []

    path = out / "winget" / f"{PACKAGE_IDENTIFIER}.yaml"
    write_winget(path, "version", "version", {
        **common, "DefaultLocale": LOCALE,
        "ManifestType": "version", "ManifestVersion": WINGET_MANIFEST_VERSION})
    written.append(path)

    installer_fields = {
        **common,
        "InstallerType": "nullsoft",
        # The installer installs for the user who runs it, never for the machine, and asks for
        # no administrator rights; it has no switch for this.
        "Scope": "user",
        "InstallModes": ["interactive", "silent", "silentWithProgress"],
        "InstallerSwitches": {
            "Silent": "/S",
            "SilentWithProgress": "/S",
            "InstallLocation": "/D=<INSTALLPATH>",
        },
        "ExpectedReturnCodes": [
            {"InstallerReturnCode": INSTALLER_PROGRAM_RUNNING, "ReturnResponse": "packageInUse"},
        ],
        # The installer takes an earlier installation away itself, keeping the settings.
        "UpgradeBehavior": "install",
        "Commands": ["tarrowby"],
    }
    if released:
        installer_fields["ReleaseDate"] = released.date
    installer_fields.update({
        "AppsAndFeaturesEntries": [{
            "DisplayName": product,
            "Publisher": nsis["PUBLISHER"],
            "DisplayVersion": version,
            "ProductCode": product,
        }],
        "InstallationMetadata": {
            "DefaultInstallLocation": f"%LocalAppData%\\Programs\\{product}",
        },
        "Installers": [{
            "Architecture": "x64",
            "InstallerUrl": f"{base}/{pathlib.Path(installer).name}",
            "InstallerSha256": sha256(installer).upper(),
        }],
        "MinimumOSVersion": "10.0.0.0",
        "ManifestType": "installer",
        "ManifestVersion": WINGET_MANIFEST_VERSION,
    })
    path = out / "winget" / f"{PACKAGE_IDENTIFIER}.installer.yaml"
    write_winget(path, "installer", "installer", installer_fields)
    written.append(path)

    homepage = source_homepage(source)
    locale_fields = {
        **common,
        "PackageLocale": LOCALE,
        "Publisher": nsis["PUBLISHER"],
        "PublisherUrl": homepage,
        "PackageName": product,
        "PackageUrl": homepage,
        "License": words["licence"],
        "ShortDescription": words["summary"],
        "Description": words["description"],
        "Moniker": "tarrowby",
        "Tags": words["keywords"],
    }
    if released and released.items:
        locale_fields["ReleaseNotes"] = "\n".join(f"- {item}" for item in released.items)
    locale_fields.update({"ManifestType": "defaultLocale",
                          "ManifestVersion": WINGET_MANIFEST_VERSION})
    path = out / "winget" / f"{PACKAGE_IDENTIFIER}.locale.{LOCALE}.yaml"
    write_winget(path, "defaultLocale", "defaultLocale", locale_fields)
    written.append(path)

    top = zip_top_folder(archive)
    name = pathlib.Path(archive).name
    scoop = {
        "version": version,
        "description": words["summary"],
        "homepage": homepage,
        "license": words["licence"],
        "architecture": {"64bit": {
            "url": f"{base}/{name}",
            "hash": sha256(archive),
            "extract_dir": top,
        }},
        # The console companion, which waits for the printing modes' output and starts the
        # window when there is no printing option.
        "bin": "tarrowby.com",
        "shortcuts": [["tarrowby.exe", product]],
        "autoupdate": {"architecture": {"64bit": {
            "url": f"{releases_url.rstrip('/')}/$version/{name.replace(version, '$version')}",
            "extract_dir": top.replace(version, "$version"),
        }}},
    }
    path = out / "scoop" / "tarrowby.json"
    write_atomically(path, json.dumps(scoop, indent=4, ensure_ascii=False) + "\n")
    written.append(path)
    return written


def source_homepage(source):
    """The project's homepage, as CMakeLists.txt names it."""
    text = (source / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r'HOMEPAGE_URL +"([^"]+)"', text)
    if not match:
        raise ValueError("CMakeLists.txt names no HOMEPAGE_URL")
    return match[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--installer", required=True)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--releases-url", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    try:
        for path in manifests(args.installer, args.zip, args.version, args.releases_url,
                              args.out):
            print(path)
    except (OSError, ValueError, KeyError, zipfile.BadZipFile) as error:
        sys.exit(f"{parser.prog}: {error}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
