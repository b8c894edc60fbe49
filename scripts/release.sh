#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Makes everything that a release publishes, from a tag of this repository:
#
#   scripts/release.sh [--nocheck] [--out FOLDER] TAG
#
# TAG (v2.1.0 or 2.1.0) must name the version in its CMakeLists.txt, whose section heads its
# CHANGELOG.md with a date, as "## 2.1.0 (2026-12-13)". From a checkout of the tag of its own
# (build-release/VERSION/source/, a git worktree, gone at the end), it makes
#   - the orig tarball and the Debian source package, and the .debs of Debian 12, 13 and testing,
#     each built by sbuild in a clean chroot and checked (scripts/debian-package.sh; a tag
#     without that script gets no Debian part, and the command says so at its end);
#   - the two packs of the GNOME Shell extension for extensions.gnome.org, and the AppStream
#     screenshots, which the metainfo shows, from a build of the tag and its screenshots test;
#   - the Windows installer and portable zip, with the winget and Scoop manifests that name them
#     by their SHA-256 (scripts/windows-build.sh);
# and puts them together in FOLDER (release/VERSION/ of this checkout), as they are to be
# published at TARROWBY_RELEASES_URL/VERSION/ (CMakeLists.txt), with SHA256SUMS over all of it:
#
#   tarrowby_VERSION.orig.tar.gz
#   debian-12/  debian-13/  debian-testing/   (each: the source package's .dsc and debian.tar,
#                                              and the .debs)
#   tarrowby@example.org.shell-extension-43-44.zip  tarrowby@example.org.shell-extension-45-50.zip
#   tarrowby-VERSION-setup.exe  tarrowby-VERSION-windows-x64.zip
#   manifests/winget/*.yaml  manifests/scoop/tarrowby.json
#   tarrowby-VERSION-window.png  tarrowby-VERSION-top-bar.png
#   SHA256SUMS
#
# Every package is checked on the way, as CI checks it: the Debian packages with lintian, blhc,
# autopkgtest and their own tests, the Windows build with its tests under Wine. --nocheck
# leaves the checks and the tests out, for a quick try; what it makes is not for publishing.
# Needs root, or sudo (the Debian builds), and Qt for Windows, which the first Windows build
# compiles into ~/.cache/tarrowby (about half an hour).

# All of it in one block, which bash reads whole before it runs it: a change to this file during a
# run (a rebase, a checkout) does not reach that run.
{
set -euo pipefail
checkout="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
    echo "usage: $0 [--nocheck] [--out FOLDER] TAG" >&2
    exit 2
}

check=true
out=""
tag=""
while (($# > 0)); do
    case "$1" in
    --nocheck) check=false ;;
    --out) (($# > 1)) || usage; out="$2"; shift ;;
    -*) usage ;;
    *) [[ -z "$tag" ]] || usage; tag="$1" ;;
    esac
    shift
done
[[ -n "$tag" ]] || usage

fail() {
    echo "$0: $*" >&2
    exit 1
}

commit="$(git -C "$checkout" rev-parse --verify --quiet "refs/tags/$tag^{commit}")" ||
    fail "no tag $tag in $checkout"
version="$(git -C "$checkout" show "$commit:CMakeLists.txt" |
    sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' | head -n 1)"
[[ "$tag" == "$version" || "$tag" == "v$version" ]] ||
    fail "the tag $tag is not the version of its CMakeLists.txt, $version"
# The release's own section comes first: no unreleased changes above it, and a date.
heading="$(git -C "$checkout" show "$commit:CHANGELOG.md" | grep -m 1 '^## ' || true)"
[[ "$heading" =~ ^"## $version ("[0-9]{4}-[0-9]{2}-[0-9]{2}")"$ ]] ||
    fail "CHANGELOG.md of $tag starts with '$heading', not '## $version (YYYY-MM-DD)'"

out="$(realpath -m "${out:-$checkout/release/$version}")"
work="$checkout/build-release/$version"
source="$work/source"
started=$SECONDS
step() {
    printf '== %s (at %d:%02d)\n' "$1" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
}

# The tag's own tree, at a path of its own, so that nothing of this checkout that is not in the tag
# (changes, build folders) reaches the release.
remove_source() {
    if [[ -e "$source" ]]; then
        git -C "$checkout" worktree remove --force "$source" 2>/dev/null || rm -rf "$source"
    fi
    git -C "$checkout" worktree prune
}
trap remove_source EXIT
step "A checkout of $tag ($commit) in $source"
remove_source
mkdir -p "$work"
git -C "$checkout" worktree add --detach "$source" "$commit" >/dev/null

# The builds of this machine keep their compilers' results in the shared cache, as
# scripts/test.sh's do, whatever folder they run in.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/tarrowby/ccache" CCACHE_BASEDIR="$source"
export CCACHE_NOHASHDIR=true CCACHE_DEPEND=true

releases=(bookworm trixie forky)
declare -A release_folder=([bookworm]=debian-12 [trixie]=debian-13 [forky]=debian-testing)
packages="$work/packages"
# A tag from before the Debian source package has no scripts/debian-package.sh: its release has
# everything else, and says so.
debian=true
if [[ ! -x "$source/scripts/debian-package.sh" ]]; then
    debian=false
    echo "$0: $tag has no scripts/debian-package.sh: no Debian packages, no orig tarball" >&2
fi
for release in "${releases[@]}"; do
    [[ "$debian" == true ]] || break
    step "Debian packages of $release"
    if [[ "$check" == true ]]; then
        (cd "$source" && TARROWBY_PACKAGE_DIR="$packages" scripts/debian-package.sh "$release")
    else
        (cd "$source" && TARROWBY_PACKAGE_DIR="$packages" \
            scripts/debian-package.sh build --nocheck "$release")
    fi
done

step "The extension's packs and the AppStream screenshots"
(
    cd "$source"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_BUILD_BENCHMARKS=OFF \
        >/dev/null
    nice cmake --build build --parallel --target gnome_shell_packs tarrowby tarrowby-window \
        gnome_shell_extension screen_picture tarrowby_e2e_clock
    ctest --test-dir build -R '^packaging_appstream_screenshots$' --output-on-failure \
        --no-tests=error
)

step "The Windows installer, zip and manifests"
if [[ "$check" == true ]]; then
    (cd "$source" && scripts/windows-build.sh --test)
else
    (cd "$source" && scripts/windows-build.sh)
fi

step "Together in $out"
rm -rf "$out.new"
mkdir -p "$out.new"
# One orig tarball for every release; each release's packaging (its revision, a backport's
# changes) and .debs in a folder of the release's own.
if [[ "$debian" == true ]]; then
    cp "$packages/${releases[0]}/tarrowby_$version.orig.tar.gz" "$out.new/"
fi
for release in "${releases[@]}"; do
    [[ "$debian" == true ]] || break
    cmp -s "$packages/$release/tarrowby_$version.orig.tar.gz" \
        "$out.new/tarrowby_$version.orig.tar.gz" ||
        fail "the orig tarball of $release differs from ${releases[0]}'s"
    mkdir "$out.new/${release_folder[$release]}"
    cp "$packages/$release"/tarrowby_*.dsc "$packages/$release"/tarrowby_*.debian.tar.* \
        "$packages/$release"/*.deb "$out.new/${release_folder[$release]}/"
done
cp "$source"/build/src/gnome_shell/packs/*.shell-extension-*.zip "$out.new/"
for picture in window top-bar; do
    cp "$source/build/test-pictures/appstream/$picture.png" "$out.new/tarrowby-$version-$picture.png"
done
cp "$source/build-windows/tarrowby-$version-setup.exe" \
    "$source/build-windows/tarrowby-$version-windows-x64.zip" "$out.new/"
cp -r "$source/build-windows/manifests" "$out.new/manifests"

# The manifests again, now beside the files as they are published: the same hashes.
releases_url="$(sed -n 's/^TARROWBY_RELEASES_URL:STRING=//p' "$source/build-windows/CMakeCache.txt")"
python3 "$source/tests/packaging/check_built_manifests.py" "$out.new" "$releases_url/$version/" \
    >/dev/null || python3 "$source/tests/packaging/check_built_manifests.py" "$out.new" \
    "$releases_url/$version/" || fail "the manifests do not fit the files in $out.new"

(
    cd "$out.new"
    find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum >SHA256SUMS.new
    mv SHA256SUMS.new SHA256SUMS
    sha256sum --check --quiet SHA256SUMS
)
rm -rf "$out"
mv "$out.new" "$out"
step "Done"
echo "$out:"
sed 's/^/  /' "$out/SHA256SUMS"
echo "To be published at $releases_url/$version/"
if [[ "$debian" != true ]]; then
    echo "Not made: the orig tarball and the Debian packages ($tag has no scripts/debian-package.sh)"
fi
exit
}
