#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs every test there.
# Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-suppressions.txt:print_suppressions=0"
# PipeWire's ALSA plugin sets up libpipewire's global state (some 17 KB) when
# it opens and never frees it. With no server to open, the game reads ALSA's
# configuration afresh for its next try, which unloads the plugin and
# libpipewire with it, and LeakSanitizer finds that state in a library no
# longer there, where no suppression can name it. Kept loaded for the whole
# run, the library's state stays reachable, as in a process that keeps it.
# (awk reads to the end: ldconfig, cut short, would fail the pipeline.)
pipewire_library=$(PATH="$PATH:/usr/sbin:/sbin" ldconfig -p | awk '$1 == "libpipewire-0.3.so.0" && !found { print $NF; found = 1 }')
keep_pipewire=()
if [ -n "$pipewire_library" ]; then
    # The library then comes before the sanitizer's runtime, which is harmless.
    keep_pipewire=(env "LD_PRELOAD=$pipewire_library${LD_PRELOAD:+:$LD_PRELOAD}"
                   "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
fi
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVELS_SANITIZE=ON -DBUILD_TESTING=ON
cmake --build build-sanitize -j2
# The package tests install the package on the machine, and the slow tests
# build the game afresh without sanitizers; the ordinary run has done them
# already.
"${keep_pipewire[@]}" ctest --test-dir build-sanitize --output-on-failure \
    --label-exclude '^(changes-machine|slow)$' "$@"
