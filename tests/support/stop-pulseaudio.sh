#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops the server that start-pulseaudio.sh started: stop-pulseaudio.sh STATE_DIR
exec "$(dirname "$0")/stop-process.sh" "$1/server.pid" pulseaudio
