#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Builds Tarrowby for 64-bit Windows on this Debian machine and packs it:
#
#   scripts/windows-build.sh [--test]
#
# Installs what is missing (scripts/install-deps.sh windows), builds Qt for Windows from
# Debian's source the first time (about half an hour; later runs reuse it from
# ~/.cache/tarrowby), cross-builds the program and its tests with MinGW-w64 into build-windows/,
# and leaves build-windows/tarrowby-<version>-windows-x64.zip, which holds everything the program
# needs on Windows 10 or later, and the installer of the same files,
# build-windows/tarrowby-<version>-setup.exe, with the manifests that winget and Scoop install
# them from in build-windows/manifests/. With --test it then runs the Windows tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=false
for argument in "$@"; do
    case "$argument" in
    --test) run_tests=true ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
    esac
done

scripts/install-deps.sh windows

qt_prefix="$(nice scripts/windows/build-qt.sh | tail -n 1)"

echo "== Cross-build for Windows with Qt from $qt_prefix"
# Qt's own wrapper finds the Windows Qt, loads this checkout's MinGW toolchain file, and takes
# moc, rcc, uic and the Linguist tools from the host's Qt of the same version.
# Optimised as a release is, without the debug information that the packages leave out anyway.
"$qt_prefix/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/windows/mingw-toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTARROWBY_BUILD_BENCHMARKS=OFF
nice cmake --build build-windows --parallel

echo "== Windows packages"
(cd build-windows && cpack -G ZIP)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)"
nice scripts/windows/build-installer.sh "build-windows/tarrowby-$version-windows-x64.zip" \
    "$version" build-windows/src/app/tarrowby.ico "build-windows/tarrowby-$version-setup.exe"

echo "== Manifests for winget and Scoop"
releases_url="$(sed -n 's/^TARROWBY_RELEASES_URL:STRING=//p' build-windows/CMakeCache.txt)"
rm -rf build-windows/manifests
python3 packaging/windows/manifests.py --installer "build-windows/tarrowby-$version-setup.exe" \
    --zip "build-windows/tarrowby-$version-windows-x64.zip" --version "$version" \
    --releases-url "$releases_url" --out build-windows/manifests

if [[ "$run_tests" == true ]]; then
    echo "== Windows tests under Wine"
    ctest --test-dir build-windows --output-on-failure --timeout 600
fi
