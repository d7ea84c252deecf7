#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private PipeWire server with its PulseAudio server and WirePlumber,
# whose default sink is a null sink named testsink, with PulseAudio clients
# served on STATE_DIR/native (as by start-pulseaudio.sh), PipeWire's own
# clients in STATE_DIR/runtime, and the PipeWire daemon, which every stream
# goes through, in STATE_DIR/server.pid: start-pipewire.sh STATE_DIR
# It has a runtime folder, configuration, state and D-Bus session bus (which
# WirePlumber needs) of its own, so the machine's own sound is never touched.
set -euo pipefail
state=$1
rm -rf "$state"
mkdir -p "$state/runtime" "$state/config" "$state/home"
chmod 700 "$state/runtime"
export XDG_RUNTIME_DIR="$state/runtime" PIPEWIRE_RUNTIME_DIR="$state/runtime" \
    XDG_CONFIG_HOME="$state/config" XDG_STATE_HOME="$state/home" HOME="$state/home" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$state/bus" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$state/no-system-bus"
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER PIPEWIRE_REMOTE
pulse="unix:$state/runtime/pulse/native"

wait_for() {
    for _ in $(seq 100); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}
start() {
    setsid "$@" >"$state/$1.log" 2>&1 </dev/null &
    echo $! >>"$state/pids"
}
fail() {
    echo "$1; the logs:" >&2
    tail -n 20 "$state"/*.log >&2
    exit 1
}

start dbus-daemon --nofork --config-file=/usr/share/dbus-1/session.conf --address="unix:path=$state/bus"
wait_for test -S "$state/bus" || fail "the session bus did not start"
start pipewire
tail -n 1 "$state/pids" >"$state/server.pid"
wait_for test -S "$state/runtime/pipewire-0" || fail "PipeWire did not start"
start wireplumber
start pipewire-pulse
ln -s runtime/pulse/native "$state/native"
wait_for env PULSE_SERVER="$pulse" pactl info || fail "pipewire-pulse did not start"
PULSE_SERVER="$pulse" pactl load-module module-null-sink sink_name=testsink \
    rate=44100 channels=2 >/dev/null
wait_for env PULSE_SERVER="$pulse" pactl set-default-sink testsink || fail "no test sink"
echo "PipeWire ready, PulseAudio clients on $state/native"
