#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game's start-up, idle and spin on a private X server
# and a private PulseAudio server, stopping both afterwards:
#   bench/run.sh BUILD_DIR [--rounds N] [--games N] [--spins N]
# The game is measured beside a bare Qt window, beside the floor window (its
# own window without sound) and, for a spin, beside the floor spin (the
# reels' animation alone).
set -euo pipefail
build=$(cd "$1" && pwd)
shift
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
support=$source_dir/tests/support
state=$build/bench-servers

# Other work on the machine shifts the figures less when everything taking
# part, servers included, runs ahead of it.
renice -n -10 $$ >/dev/null 2>&1 || true

"$support/start-xvfb.sh" "$state/xvfb" >/dev/null
trap '"$support/stop-xvfb.sh" "$state/xvfb"' EXIT
"$support/start-pulseaudio.sh" "$state/pulse" >/dev/null
trap '"$support/stop-pulseaudio.sh" "$state/pulse"; "$support/stop-xvfb.sh" "$state/xvfb"' EXIT

: >"$state/programs.log"
"$support/on-display.sh" "$state/xvfb" env QT_QPA_PLATFORM=xcb PULSE_SERVER="unix:$state/pulse/native" \
    "$build/bench/quorvels_bench" \
    --game "$build/ui/quorvels" \
    --bare-window "$build/bench/bench_bare_window" \
    --floor-window "$build/bench/bench_floor_window" \
    --floor-spin "$build/bench/bench_floor_spin" \
    --assets "$source_dir/assets" \
    --log "$state/programs.log" \
    "$@"
