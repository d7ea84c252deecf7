#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private X server for the window tests: start-xvfb.sh STATE_DIR
# The server takes the first display no other server holds (its socket is
# what decides, and a chroot shares that with its host), and STATE_DIR/display
# names it (":N") once it accepts clients; on-display.sh runs a program there.
set -euo pipefail
state=$1
mkdir -p "$state"
rm -f "$state/display" "$state/display-number"
# Detached, with its output in a file, so CTest does not wait on its pipes.
# Xvfb writes the number it took to -displayfd when it is ready.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$state/display-number" >"$state/xvfb.log" 2>&1 < /dev/null &
echo $! > "$state/xvfb.pid"
for _ in $(seq 100); do
    number=$(cat "$state/display-number")
    if [[ $number =~ ^[0-9]+$ ]] && DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
        echo ":$number" > "$state/display"
        rm -f "$state/display-number"
        echo "Xvfb ready on :$number"
        exit 0
    fi
    kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null || break
    sleep 0.1
done
echo "Xvfb did not start; its log:" >&2
cat "$state/xvfb.log" >&2
exit 1
