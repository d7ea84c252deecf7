#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture of the game's window from the real game:
#   scripts/window-picture.sh BUILD_DIR [PICTURE]
# Starts a private X server, starts BUILD_DIR/ui/quorvels there from
# assets/, writes its window as it looks at the start (the 499 x 380 client
# area, without any title bar) to PICTURE (doc/window.png by default), and
# stops everything it started. The test e2e.readmepicture compares the real
# window with that file; run this script again when the window changes on
# purpose, and commit the new picture.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
picture=${2:-$source_dir/doc/window.png}
support=$source_dir/tests/support
state=$build/window-picture
game_pid=

stop_all() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    "$support/stop-xvfb.sh" "$state/xvfb"
    rm -rf "$state/home"
}

"$support/start-xvfb.sh" "$state/xvfb" >/dev/null
trap stop_all EXIT
DISPLAY=$(cat "$state/xvfb/display")
export DISPLAY
# The pointer rests away from the window, so no control is hovered and the
# window has no keyboard focus, as in the test.
xdotool mousemove 0 0

# Nothing of the desktop this runs from may change the window's looks: no
# desktop theme or scale, and only the fonts the play command installs. The
# test starts the game the same way.
mkdir -p "$state/home"
(cd "$source_dir/assets" &&
    exec env -i PATH="$PATH" HOME="$state/home" LANG=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        FONTCONFIG_FILE="$source_dir/tests/e2e/window-picture-fonts.conf" \
        "$build/ui/quorvels") >"$state/game.log" 2>&1 &
game_pid=$!

window=
for _ in $(seq 200); do
    window=$(xdotool search --pid "$game_pid" --onlyvisible --name '^The Quorvels Slot Machine$' 2>/dev/null |
             head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "The game's window did not appear; its output:" >&2
    cat "$state/game.log" >&2
    exit 1
fi

# The first frames may still be drawing: taken once two shots agree, after
# the quiet start has settled.
sleep 0.3
shot() {
    import -silent -window "$window" -strip -define png:exclude-chunks=date,time "$1"
}
previous=$state/previous.png
current=$state/current.png
shot "$previous"
settled=
for _ in $(seq 50); do
    sleep 0.2
    shot "$current"
    if cmp -s "$previous" "$current"; then
        settled=yes
        break
    fi
    mv "$current" "$previous"
done
if [ -z "$settled" ]; then
    echo "The window kept changing; no picture written." >&2
    exit 1
fi
size=$(identify -format '%w x %h' "$current")
if [ "$size" != "499 x 380" ]; then
    echo "The window is $size, not 499 x 380; no picture written." >&2
    exit 1
fi
mkdir -p "$(dirname "$picture")"
mv "$current" "$picture"
rm -f "$previous"
echo "Wrote $picture"
