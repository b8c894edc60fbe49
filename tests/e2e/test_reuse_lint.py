#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

"""Every file of the source tree states its licence and copyright the REUSE way: `reuse lint`
finds the tree compliant. Skipped, with exit code 77, where reuse is not installed."""

import subprocess
import sys

from package_support import skip_unless_installed


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} <source folder>")
    skip_unless_installed("reuse")
    result = subprocess.run(["reuse", "--root", sys.argv[1], "lint"], capture_output=True,
                            text=True, timeout=300)
    if result.returncode != 0:
        sys.exit(f"FAIL: reuse lint:\n{result.stdout}{result.stderr}")
    print("PASS")


if __name__ == "__main__":
    main()
