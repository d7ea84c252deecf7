#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops every process that start-pipewire.sh started: stop-pipewire.sh STATE_DIR
set -u
state=$1
[ -f "$state/pids" ] || exit 0
pids=$(cat "$state/pids")
kill $pids 2>/dev/null
for _ in $(seq 50); do
    alive=0
    for pid in $pids; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ $alive -eq 0 ] && break
    sleep 0.1
done
kill -9 $pids 2>/dev/null
rm -f "$state/pids"
exit 0
