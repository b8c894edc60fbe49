#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Builds both .deb files from a build folder, installs them on this machine with apt
# (dependencies included), runs the first-run end-to-end check against the installed
# /usr/bin/tarrowby and the top-bar check against the installed GNOME Shell extension, enabled in
# a headless shell, and purges the packages again unless they were installed before, checking
# that none of their files stay. It changes the system, so it is not part of the test suite: run
# it on a machine you may change (root or sudo).
#
#   packaging/try-deb-install.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
sudo_cmd=()
if [[ "$(id -u)" != 0 ]]; then
    sudo_cmd=(sudo)
fi
packages=(tarrowby gnome-shell-extension-tarrowby)
uuid=tarrowby@example.org

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=()
for package in "${packages[@]}"; do
    debs+=("$(ls "$out/${package}"_*.deb)")
    echo "== Package: $(basename "${debs[-1]}")"
    dpkg-deb -f "${debs[-1]}" Depends Recommends
done

not_installed=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        not_installed+=("$package")
    fi
done

echo "== Installing"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${debs[@]}"
installed="$(command -v tarrowby)"
echo "== Installed program: $installed"
extension="/usr/share/gnome-shell/extensions/$uuid"
echo "== Installed extension: $extension"

status=0
if [[ ! -f "$extension/metadata.json" ]]; then
    echo "FAIL: no extension in $extension"
    status=1
fi
# The check sets the program's clock with the build's clock preload.
TARROWBY_E2E_CLOCK_PRELOAD="$build/tests/e2e/libtarrowby_e2e_clock.so" \
    python3 tests/e2e/test_first_run.py "$installed" || status=$?
# The extension as the package installed it, enabled in a headless shell with the installed
# program; its picture of the top bar stays beside the build.
python3 tests/gnome_shell/test_top_bar.py "$installed" system "$uuid" \
    "$build/Testing/gnome-shell-top-bar-installed.png" || status=$?

if ((${#not_installed[@]} > 0)); then
    # Folders such as /usr/share/man are shared with other packages; the files are the packages'.
    mapfile -t files < <(dpkg -L "${not_installed[@]}" | while read -r path; do
        [[ -d "$path" ]] || echo "$path"
    done)
    echo "== Purging ${not_installed[*]} again"
    "${sudo_cmd[@]}" apt-get purge -y -q "${not_installed[@]}" >/dev/null
    for path in "${files[@]}"; do
        if [[ -e "$path" || -L "$path" ]]; then
            echo "FAIL: $path is left after the purge"
            status=1
        fi
    done
fi
exit "$status"
