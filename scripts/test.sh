#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Tarrowby with its tests into build/ and runs every test; then
# does the same in build-asan/ under the sanitizers, with a short run of each fuzz target; then
# cross-builds for Windows into build-windows/ and runs the Windows tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

echo "== Build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
ctest --test-dir build --output-on-failure --timeout 600

# The same suite again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, plus
# a short run of each fuzz target (labelled "fuzz").
echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTARROWBY_SANITIZE=ON -DTARROWBY_FUZZ=ON
cmake --build build-asan --parallel
# A hand-edited settings value can make Qt ask for more memory than any machine has; Qt copes when
# the allocation fails, as it does outside the sanitizer, so here too huge requests fail instead
# of stopping the run. Leaks reported inside Qt, fontconfig and the other system libraries are
# theirs and suppressed by name in the suppressions file; ours still fail the run.
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:max_allocation_size_mb=2048"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure --timeout 600

echo "== Fuzz runs"
sed -n -E 's/^[0-9]+\/[0-9]+ Test: (.*fuzzer)$/\1/p; s/^(Done [0-9]+ runs in [0-9]+ second\(s\))$/  \1/p' \
    build-asan/Testing/Temporary/LastTest.log

# Windows, from this machine: Qt for Windows is built once (about half an hour) and kept in
# ~/.cache/tarrowby; the program, its zip and the tests are cross-built, and the tests run under
# Wine.
echo "== Build and test for Windows"
scripts/windows-build.sh --test
