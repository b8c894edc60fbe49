#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Runs a Windows program of the cross build under Wine: the tests' runner (CMake's
# CMAKE_CROSSCOMPILING_EMULATOR) and a handy way to start the program by hand.
#
#   wine-run.sh --prefix <wine prefix> [--path <folder>]... <program.exe> [argument]...
#
# The Wine prefix is private to the build and made on first use (about half a minute); the
# folders given with --path are where Windows looks for the libraries the program needs (Qt's and
# MinGW's). Headless: the tests draw on Qt's offscreen platform, and a Wine console opens no
# window. Wine never asks to install Mono or Gecko.
set -euo pipefail

wine_dir=/usr/lib/wine
prefix=""
paths=()
while (($# > 0)); do
    case "$1" in
    --prefix) prefix="$2"; shift 2 ;;
    --path) paths+=("$2"); shift 2 ;;
    *) break ;;
    esac
done
if [[ -z "$prefix" || $# == 0 ]]; then
    echo "usage: $0 --prefix <wine prefix> [--path <folder>]... <program.exe> [argument]..." >&2
    exit 2
fi

export WINEPREFIX="$prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
# Without a console Qt sends its messages, and QtTest its results, to the debugger's output,
# where no one reads them; here they go to the standard streams, as on Linux.
export QT_FORCE_STDERR_LOGGING=1
# Qt's offscreen platform, on which the tests draw, reads its fonts from one folder on Windows:
# the host's DejaVu fonts, as the Linux tests have them.
if [[ -z "${QT_QPA_FONTDIR:-}" && -d /usr/share/fonts/truetype/dejavu ]]; then
    export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/dejavu
fi
# Wine keeps Qt's variables (QT_QPA_PLATFORM and friends) from Windows programs, so that Linux's
# own Qt settings do not leak in; it hands them on under a WINE prefix.
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=' || true)
# Windows separates the folders of its search path with semicolons; Z: is the Unix root.
winepath=""
for folder in "${paths[@]}"; do
    winepath+="${winepath:+;}Z:${folder}"
done
export WINEPATH="$winepath${WINEPATH:+;$WINEPATH}"

# One start at a time makes the prefix and starts Wine's server; the others wait for it. The
# server, and Wine's own services with it, start here with no part in this program's output:
# started by the program, they would hold on to it (a test's pipe to ctest) for as long as they
# run. A server that stays half a minute after its last program saves the next test its start.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [[ ! -f "$prefix/.tarrowby-ready" ]]; then
    rm -rf "$prefix"
    "$wine_dir/wine64" wineboot -i </dev/null >/dev/null 2>&1 9>&-
    "$wine_dir/wineserver" -w 9>&-
    touch "$prefix/.tarrowby-ready"
fi
if "$wine_dir/wineserver" -p30 </dev/null >/dev/null 2>&1 9>&-; then
    "$wine_dir/wine64" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
flock -u 9
exec 9>&-

exec "$wine_dir/wine64" "$@"
