#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs every test there.
# Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-suppressions.txt:print_suppressions=0"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVELS_SANITIZE=ON -DBUILD_TESTING=ON
cmake --build build-sanitize -j2
# The package tests install the package on the machine, and the play build
# test builds the game afresh without sanitizers; the ordinary run has done
# both already.
ctest --test-dir build-sanitize --output-on-failure --label-exclude changes-machine \
    --exclude-regex '^packaging\.playpackagesbuild$' "$@"
