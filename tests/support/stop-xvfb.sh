#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops the X server that start-xvfb.sh started: stop-xvfb.sh STATE_DIR
"$(dirname "$0")/stop-process.sh" "$1/xvfb.pid" Xvfb
rm -f "$1/display" "$1/display-number"
