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
# Libraries that the game's libraries load and unload again, whose own
# allocations LeakSanitizer would then find in a library no longer there,
# where no suppression can name it. Kept loaded for the whole run, their
# state stays reachable, as in a process that keeps them:
# - PipeWire's ALSA plugin sets up libpipewire's global state (some 17 KB)
#   when it opens and never frees it; with no server to open, the game reads
#   ALSA's configuration afresh for its next try, which unloads the plugin
#   and libpipewire with it;
# - on Wayland, Qt's EGL loads Mesa's software driver, which keeps 128 bytes
#   and is unloaded as the game ends.
# (awk reads to the end: ldconfig, cut short, would fail the pipeline.)
keep_loaded=$(PATH="$PATH:/usr/sbin:/sbin" ldconfig -p | awk '$1 == "libpipewire-0.3.so.0" && !found { print $NF; found = 1 }')
mesa_software_driver=/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so
if [ -e "$mesa_software_driver" ]; then
    keep_loaded="${keep_loaded:+$keep_loaded:}$mesa_software_driver"
fi
keep=()
if [ -n "$keep_loaded" ]; then
    # The libraries then come before the sanitizer's runtime, which is harmless.
    keep=(env "LD_PRELOAD=$keep_loaded${LD_PRELOAD:+:$LD_PRELOAD}"
          "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
fi
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVELS_SANITIZE=ON -DBUILD_TESTING=ON
cmake --build build-sanitize -j2
# The package tests install the package on the machine, and the slow tests
# build the game afresh without sanitizers; the ordinary run has done them
# already.
"${keep[@]}" ctest --test-dir build-sanitize --output-on-failure \
    --label-exclude '^(changes-machine|slow)$' "$@"
