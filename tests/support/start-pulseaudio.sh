#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private PulseAudio server whose only sink is a null sink named
# testsink, listening on STATE_DIR/native, its process id in
# STATE_DIR/server.pid: start-pulseaudio.sh STATE_DIR
set -euo pipefail
state=$1
rm -rf "$state"
mkdir -p "$state/home"
export PULSE_RUNTIME_PATH="$state" HOME="$state/home" XDG_CONFIG_HOME="$state/home"
# As root PulseAudio warns that it is meant for a user session; it works all the same.
setsid pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --disallow-exit \
    --log-target=stderr \
    -L "module-native-protocol-unix socket=$state/native auth-anonymous=1" \
    -L "module-null-sink sink_name=testsink rate=44100 channels=2" \
    -L "module-always-sink" \
    >"$state/pulseaudio.log" 2>&1 < /dev/null &
echo $! > "$state/server.pid"
for _ in $(seq 100); do
    if PULSE_SERVER="unix:$state/native" pactl info >/dev/null 2>&1; then
        PULSE_SERVER="unix:$state/native" pactl set-default-sink testsink
        echo "PulseAudio ready on $state/native"
        exit 0
    fi
    sleep 0.1
done
echo "PulseAudio did not start; its log:" >&2
cat "$state/pulseaudio.log" >&2
exit 1
