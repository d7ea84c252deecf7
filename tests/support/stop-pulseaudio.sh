#!/usr/bin/env bash
# Stops the server that start-pulseaudio.sh started: stop-pulseaudio.sh STATE_DIR
set -u
state=$1
[ -f "$state/server.pid" ] || exit 0
pid=$(cat "$state/server.pid")
kill "$pid" 2>/dev/null
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -9 "$pid" 2>/dev/null
rm -f "$state/server.pid"
exit 0
