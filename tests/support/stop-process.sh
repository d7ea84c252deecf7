#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends a server that a start script left running and removes its pid file:
# stop-process.sh PID_FILE COMMAND_NAME
# Only while that process still runs COMMAND_NAME, should its number have
# been given to another process since. Asks first, forces after 5 s.
set -u
pid_file=$1
name=$2
[ -f "$pid_file" ] || exit 0
pid=$(cat "$pid_file")
if [ "$(ps -o comm= -p "$pid")" = "$name" ]; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
fi
rm -f "$pid_file"
exit 0
