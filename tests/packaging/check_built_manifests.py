#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""The manifests that scripts/windows-build.sh wrote beside the Windows build's installer and
zip: winget's and Scoop's schemas pass them, and each names its file, under the releases' URL,
by the hash the file has now.

    check_built_manifests.py <build-windows folder> <URL of the version's folder>/
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import manifest_checks as checks  # noqa: E402


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: " + __doc__.rsplit("\n\n", 1)[1].strip())
    build, url_prefix = pathlib.Path(sys.argv[1]), sys.argv[2]
    print(checks.describe_validator())
    winget = build / "manifests" / "winget"
    scoop = build / "manifests" / "scoop" / "tarrowby.json"
    if not winget.is_dir() or not scoop.is_file():
        sys.exit(f"FAIL: no manifests in {build / 'manifests'}: scripts/windows-build.sh "
                 "writes them with the installer")
    faults = (checks.winget_faults(winget) + checks.scoop_faults(scoop) +
              checks.hash_faults(winget, scoop, build, url_prefix))
    for fault in faults:
        print(f"FAIL: {fault}")
    if faults:
        return 1
    for manifest, url, digest in checks.downloads(winget, scoop):
        print(f"{manifest}: {url} {digest.lower()}")
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
