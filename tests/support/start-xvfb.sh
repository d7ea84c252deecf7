#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private X server for the window tests: start-xvfb.sh DISPLAY_NUMBER STATE_DIR
set -euo pipefail
number=$1
state=$2
mkdir -p "$state"
if [ -e "/tmp/.X${number}-lock" ]; then
    old=$(tr -d ' ' < "/tmp/.X${number}-lock")
    if kill -0 "$old" 2>/dev/null; then
        echo "display :$number is taken by process $old" >&2
        exit 1
    fi
    rm -f "/tmp/.X${number}-lock" "/tmp/.X11-unix/X${number}"
fi
# Detached, with its output in a file, so CTest does not wait on its pipes.
setsid Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset \
    >"$state/xvfb.log" 2>&1 < /dev/null &
echo $! > "$state/xvfb.pid"
for _ in $(seq 100); do
    if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
        echo "Xvfb ready on :$number"
        exit 0
    fi
    sleep 0.1
done
echo "Xvfb did not start; its log:" >&2
cat "$state/xvfb.log" >&2
exit 1
