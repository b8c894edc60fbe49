# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""What the Windows package managers would refuse in Tarrowby's manifests: each winget file
against winget's JSON schema of its manifest version and type, the three files against each
other as winget reads them together, and the Scoop manifest against Scoop's schema; and, given
the folder the files were downloaded into, the hash of each download. The schemas are the
projects' own, kept in schemas/ beside this file, so that the check runs offline.

Needs python3-jsonschema and python3-yaml; a test that finds them missing exits with 77."""

import hashlib
import json
import pathlib
import sys

SCHEMAS = pathlib.Path(__file__).resolve().parent / "schemas"
SKIP = 77

try:
    import jsonschema
    import yaml
except ImportError as missing:
    print(f"SKIP: {missing.name} is missing (scripts/install-deps.sh test installs it)")
    sys.exit(SKIP)


def describe_validator():
    """Which jsonschema validates, for the test's output."""
    try:
        from importlib.metadata import version
        return f"jsonschema {version('jsonschema')} from {pathlib.Path(jsonschema.__file__).parent}"
    except Exception:  # noqa: BLE001 - only words for the log
        return f"jsonschema from {pathlib.Path(jsonschema.__file__).parent}"


def schema_faults(document, schema_path, label):
    schema = json.loads(schema_path.read_text(encoding="utf-8"))
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema, format_checker=jsonschema.FormatChecker())
    return [f"{label}: {'/'.join(str(p) for p in error.absolute_path) or '(top)'}: {error.message}"
            for error in sorted(validator.iter_errors(document), key=lambda e: list(e.path))]


def winget_documents(folder):
    """The winget manifests of a folder by type: {"version": (path, document), ...}."""
    documents = {}
    for path in sorted(pathlib.Path(folder).glob("*.yaml")):
        document = yaml.safe_load(path.read_text(encoding="utf-8"))
        kind = document.get("ManifestType") if isinstance(document, dict) else None
        if kind in documents:
            raise AssertionError(f"{path.name}: a second {kind} manifest")
        documents[kind] = (path, document)
    return documents


def winget_faults(folder):
    faults = []
    documents = winget_documents(folder)
    wanted = {"version", "installer", "defaultLocale"}
    if set(documents) != wanted:
        return [f"{folder}: manifests of types {sorted(map(str, documents))}, "
                f"wanted {sorted(wanted)}"]
    for kind, (path, document) in documents.items():
        version = document.get("ManifestVersion", "")
        schema = SCHEMAS / "winget" / f"manifest.{kind}.{version}.json"
        if not schema.is_file():
            faults.append(f"{path.name}: no schema of winget's for manifest version {version!r}")
            continue
        first_line = path.read_text(encoding="utf-8").splitlines()[0]
        if f"winget-manifest.{kind}.{version}.schema.json" not in first_line:
            faults.append(f"{path.name}: its first line names another schema: {first_line}")
        faults += schema_faults(document, schema, path.name)
    # winget reads the three as one package version: they must name the same one.
    for key in ("PackageIdentifier", "PackageVersion", "ManifestVersion"):
        values = {kind: document.get(key) for kind, (_, document) in documents.items()}
        if len(set(values.values())) != 1:
            faults.append(f"the manifests disagree on {key}: {values}")
    default_locale = documents["version"][1].get("DefaultLocale")
    if documents["defaultLocale"][1].get("PackageLocale") != default_locale:
        faults.append(f"the default locale manifest is not for {default_locale}")
    identifier = documents["version"][1].get("PackageIdentifier")
    for kind, (path, _) in documents.items():
        expected = {"version": f"{identifier}.yaml", "installer": f"{identifier}.installer.yaml",
                    "defaultLocale": f"{identifier}.locale.{default_locale}.yaml"}[kind]
        if path.name != expected:
            faults.append(f"{path.name}: winget's repository wants it named {expected}")
    return faults


def scoop_faults(path):
    path = pathlib.Path(path)
    document = json.loads(path.read_text(encoding="utf-8"))
    return schema_faults(document, SCHEMAS / "scoop" / "schema.json", path.name)


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def downloads(winget_folder, scoop_path):
    """(manifest, URL, hash) of each file the manifests download."""
    found = []
    installer = winget_documents(winget_folder)["installer"][1]
    for entry in installer.get("Installers", []):
        found.append(("winget", entry["InstallerUrl"], entry["InstallerSha256"]))
    scoop = json.loads(pathlib.Path(scoop_path).read_text(encoding="utf-8"))
    for architecture in scoop.get("architecture", {}).values():
        found.append(("scoop", architecture["url"], architecture["hash"]))
    if "url" in scoop:
        found.append(("scoop", scoop["url"], scoop["hash"]))
    return found


def hash_faults(winget_folder, scoop_path, artefacts, url_prefix):
    """Each download lies under url_prefix, is a file in artefacts, and has the hash given."""
    faults = []
    for manifest, url, expected in downloads(winget_folder, scoop_path):
        if not url.startswith(url_prefix):
            faults.append(f"{manifest}: {url} is not under {url_prefix}")
            continue
        path = pathlib.Path(artefacts) / url[len(url_prefix):]
        if not path.is_file():
            faults.append(f"{manifest}: {url} names {path}, which is not there")
        elif sha256(path) != expected.lower():
            faults.append(f"{manifest}: the hash of {path.name} is {sha256(path)}, "
                          f"the manifest says {expected}")
    return faults
