#!/usr/bin/env bash
# Stops the compositor and the keyboard that start-sway.sh started and
# removes the compositor's runtime folder: stop-sway.sh STATE_DIR
set -u
state=$1

# stop PIDFILE NAME: ends the process, only if it still is the one started.
stop() {
    [ -f "$1" ] || return 0
    local pid
    pid=$(cat "$1")
    if [ "$(ps -o comm= -p "$pid")" = "$2" ]; then
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null
    fi
    rm -f "$1"
}

stop "$state/keyboard.pid" wtype
stop "$state/sway.pid" sway
if [ -L "$state/runtime" ]; then
    rm -rf "$(readlink "$state/runtime")"
fi
rm -f "$state/runtime" "$state/wayland" "$state/ipc"
exit 0
