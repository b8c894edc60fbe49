#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Builds, tests and packages Tarrowby on a newer Debian release, in its chroot
# (scripts/debian-release.sh), into build-<release>/:
#
#   scripts/release-test.sh RELEASE [build|check]      (RELEASE: trixie or forky)
#
# With a step, only that half: the build, or the tests and packages of a build made before.
#
# The build with that release's compiler and Qt, where any compiler warning fails it; every test
# but the benchmarks, the top-bar tests in that release's GNOME Shell and the fuzz targets' seeds
# included; both packages made by that release's tools and checked by its lintian; then, as root
# in a throwaway layer, apt installs both and the installed extension is enabled in a headless
# shell.

# All of it in one block, which bash reads whole before it runs it: a change to this file during a
# run (a rebase, a checkout) does not reach that run.
{
set -euo pipefail
cd "$(dirname "$0")/.."

release="${1:-}"
step="${2:-all}"
if [[ -z "$release" || $# -gt 2 || ! "$step" =~ ^(all|build|check)$ ]]; then
    echo "usage: $0 trixie|forky [build|check]" >&2
    exit 2
fi
build="build-$release"
in_release=(scripts/debian-release.sh run "$release" --)
# Each step runs in the chroot through sudo: asked for once, here, and remembered to the end.
scripts/keep-sudo.sh $$

scripts/debian-release.sh prepare "$release" >/dev/null

if [[ "$step" != check ]]; then
    echo "== Debian $release: build"
    # Optimised as Debian builds its packages (-O2) and without debug information, which takes a
    # quarter of the compiler's time; the packages are made from this build. At the lowest priority,
    # so that tests running beside it keep their pace, and so does a Qt for Windows still compiling.
    "${in_release[@]}" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DTARROWBY_BUILD_BENCHMARKS=OFF >/dev/null
    nice -n 19 "${in_release[@]}" cmake --build "$build" --parallel
fi
[[ "$step" != build ]] || exit 0

echo "== Debian $release: tests"
"${in_release[@]}" ctest --test-dir "$build" --output-on-failure --timeout 600

echo "== Debian $release: both packages installed with apt"
scripts/debian-release.sh run --root "$release" -- packaging/try-deb-install.sh "$build"
exit
}
