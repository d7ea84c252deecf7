#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops the GNOME Shell that start-gnome.sh started, and with it everything
# in its session (Xwayland, both D-Bus daemons, what they started), and
# removes its runtime folder: stop-gnome.sh STATE_DIR
set -u
state=$1
support=$(dirname "$0")
runtime=
[ -L "$state/runtime" ] && runtime=$(readlink "$state/runtime")

# Asked first, so that it ends its Xwayland itself.
[ -n "$runtime" ] && "$support/stop-process.sh" "$runtime/shell.pid" gnome-shell

# Whatever is left runs in the session the start script made: its id is the
# outer D-Bus session's process id, and no other process can take that id
# while the session has a member.
if [ -f "$state/session.pid" ]; then
    session=$(cat "$state/session.pid")
    members() { ps -o pid= -s "$session" 2>/dev/null; }
    for _ in $(seq 50); do
        [ -z "$(members)" ] && break
        sleep 0.1
    done
    remaining=$(members)
    [ -n "$remaining" ] && kill -9 $remaining 2>/dev/null
    rm -f "$state/session.pid"
fi
if [ -n "$runtime" ]; then
    rm -rf "$runtime"
fi
rm -f "$state/runtime" "$state/wayland" "$state/bus"
exit 0
