#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on the private X server that start-xvfb.sh started:
#   on-display.sh STATE_DIR PROGRAM [ARGUMENT...]
set -euo pipefail
state=$1
shift
if ! DISPLAY=$(cat "$state/display" 2>/dev/null); then
    echo "no private X server runs for $state (start-xvfb.sh starts one)" >&2
    exit 1
fi
export DISPLAY
exec "$@"
