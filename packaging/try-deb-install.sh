#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Builds the .deb from a build folder, installs it on this machine with apt (dependencies
# included), runs the first-run end-to-end check against the installed /usr/bin/tarrowby, and
# purges the package again unless it was installed before, checking that none of its files stay. It changes the system, so it is not
# part of the test suite: run it on a machine you may change (root or sudo).
#
#   packaging/try-deb-install.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
sudo_cmd=()
if [[ "$(id -u)" != 0 ]]; then
    sudo_cmd=(sudo)
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/*.deb)
deb="${debs[0]}"
echo "== Package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends Recommends

was_installed=no
if dpkg-query -W -f='${Status}' tarrowby 2>/dev/null | grep -q "install ok installed"; then
    was_installed=yes
fi

echo "== Installing"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$deb"
installed="$(command -v tarrowby)"
echo "== Installed program: $installed"

status=0
# The check sets the program's clock with the build's clock preload.
TARROWBY_E2E_CLOCK_PRELOAD="$build/tests/e2e/libtarrowby_e2e_clock.so" \
    python3 tests/e2e/test_first_run.py "$installed" || status=$?

if [[ "$was_installed" == no ]]; then
    # Folders such as /usr/share/man are shared with other packages; the files are the package's.
    mapfile -t files < <(dpkg -L tarrowby | while read -r path; do
        [[ -d "$path" ]] || echo "$path"
    done)
    echo "== Purging the package again"
    "${sudo_cmd[@]}" apt-get purge -y -q tarrowby >/dev/null
    for path in "${files[@]}"; do
        if [[ -e "$path" || -L "$path" ]]; then
            echo "FAIL: $path is left after the purge"
            status=1
        fi
    done
fi
exit "$status"
