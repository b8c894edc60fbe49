#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Installs, from Debian's packages, whatever is missing to build Tarrowby ("build"), to build and
# test it ("test"), or also to run the whole-program benchmarks in bench/ ("bench"). Uses sudo
# when not run as root. Safe to run again: it installs only what is missing.
set -euo pipefail

what="${1:-build}"

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools
    qt6-svg-dev libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins
)
test_packages=(
    xvfb xauth icewm xdotool x11-utils wmctrl
    dbus dunst
    qt6-translations-l10n
    # The typefaces the window's layout is tested in: Debian's, KDE's, Arial's measures,
    # GNOME's, and Chinese, Japanese and Korean.
    fonts-dejavu-core fonts-noto-core fonts-liberation2 fonts-cantarell fonts-noto-cjk
    mutt tmux
    desktop-file-utils appstream groff-base
    clang libclang-rt-dev
    dpkg-dev file fakeroot lintian reuse
    python3
)
bench_packages=(
    imagemagick
)

packages=("${build_packages[@]}")
if [[ "$what" == test || "$what" == bench ]]; then
    packages+=("${test_packages[@]}")
fi
if [[ "$what" == bench ]]; then
    packages+=("${bench_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ "$(id -u)" != 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
