#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Fails on any string a person would read in English in a translated session.

lupdate first reads the sources into a copy of every .ts file, so that a string added or changed
in the code since the translations were last brought up to date shows as unfinished here, and one
that is gone as vanished. Then every message must be finished, keep the source's placeholders and
its keyboard accelerator, and the layout direction must be one Qt knows. The desktop entry and the
AppStream file must carry every language as well."""

import argparse
import configparser
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?\d{1,2}|n)")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def accelerators(text):
    """The keyboard accelerators marked in a text: '&' before a character, '&&' being a plain '&'."""
    return len(re.findall(r"&(?!&)\S", text.replace("&&", "")))


def message_faults(context, message):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    where = f"{context}: {source[:60]!r}"
    kind = translation.get("type") if translation is not None else "missing"
    if kind in ("unfinished", "vanished", "obsolete", "missing"):
        return [f"{where} is {kind}"]
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.findall("numerusform")]
    else:
        forms = [translation.text or ""]
    faults = []
    for form in forms:
        if not form.strip():
            faults.append(f"{where} has an empty translation")
            continue
        if set(PLACEHOLDER.findall(form)) != set(PLACEHOLDER.findall(source)):
            faults.append(f"{where}: the placeholders differ in {form[:60]!r}")
        if accelerators(form) != accelerators(source):
            faults.append(f"{where}: the accelerator is lost or doubled in {form[:60]!r}")
    if source == "QT_LAYOUT_DIRECTION" and forms[0] not in ("LTR", "RTL"):
        faults.append(f"{where}: {forms[0]!r} is neither LTR nor RTL")
    return faults


def ts_faults(path):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            faults += message_faults(name, message)
    return [f"{path.name}: {fault}" for fault in faults]


def refreshed_copies(lupdate, source, languages, folder):
    copies = []
    for language in languages:
        original = source / "translations" / f"tarrowby_{language}.ts"
        if not original.is_file():
            sys.exit(f"no translation file {original}")
        copy = folder / original.name
        shutil.copyfile(original, copy)
        copies.append(copy)
    # Without -no-obsolete, so that a string gone from the code shows as vanished.
    arguments = [lupdate, "-silent", "-locations", "none", "-recursive", str(source / "src")]
    for copy in copies:
        arguments += ["-ts", str(copy)]
    subprocess.run(arguments, check=True)
    return copies


def desktop_entry_faults(path, languages):
    entry = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    section = entry["Desktop Entry"]
    faults = []
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for language in languages:
            value = section.get(f"{key}[{language}]", "").strip()
            if not value:
                faults.append(f"{path.name}: no {key}[{language}]")
            elif key == "Keywords" and not value.endswith(";"):
                faults.append(f"{path.name}: Keywords[{language}] does not end in ';'")
    return faults


def metainfo_faults(path, languages):
    root = ET.parse(path).getroot()
    faults = []
    # Each English text the software centre shows has a sibling in every language.
    for tag, parent in (("name", root), ("summary", root)):
        langs = {element.get(XML_LANG) for element in parent.findall(tag)}
        faults += [f"{path.name}: no <{tag}> in {language}" for language in languages
                   if language not in langs]
    for number, screenshot in enumerate(root.iter("screenshot"), 1):
        langs = {element.get(XML_LANG) for element in screenshot.findall("caption")}
        faults += [f"{path.name}: no caption of screenshot {number} in {language}"
                   for language in languages if language not in langs]
    description = root.find("description")
    english = [e for e in description.iter() if e.tag in ("p", "li") and XML_LANG not in e.attrib]
    for language in languages:
        translated = [e for e in description.iter()
                      if e.tag in ("p", "li") and e.get(XML_LANG) == language]
        if len(translated) != len(english):
            faults.append(f"{path.name}: {len(translated)} of {len(english)} description "
                          f"paragraphs and items in {language}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--languages", required=True)
    args = parser.parse_args()
    languages = args.languages.split(",")

    shipped = {p.stem.removeprefix("tarrowby_") for p in (args.source / "translations").glob("*.ts")}
    faults = [f"translations/tarrowby_{extra}.ts is not built" for extra in shipped - set(languages)]
    with tempfile.TemporaryDirectory() as folder:
        for copy in refreshed_copies(args.lupdate, args.source, languages, pathlib.Path(folder)):
            faults += ts_faults(copy)
    packaging = args.source / "packaging"
    faults += desktop_entry_faults(packaging / "org.example.Tarrowby.desktop", languages)
    faults += metainfo_faults(packaging / "org.example.Tarrowby.metainfo.xml.in", languages)

    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} unfinished or faulty translations")
        return 1
    print(f"{len(languages)} languages complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
