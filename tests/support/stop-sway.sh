#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops the compositor and the keyboard that start-sway.sh started and
# removes the compositor's runtime folder: stop-sway.sh STATE_DIR
set -u
state=$1
support=$(dirname "$0")
"$support/stop-process.sh" "$state/keyboard.pid" wtype
"$support/stop-process.sh" "$state/sway.pid" sway
if [ -L "$state/runtime" ]; then
    rm -rf "$(readlink "$state/runtime")"
fi
rm -f "$state/runtime" "$state/wayland" "$state/ipc"
exit 0
