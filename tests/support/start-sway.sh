#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private headless Wayland compositor (sway, drawing in memory) for
# the Wayland tests: start-sway.sh STATE_DIR
# Clients reach it through two links in STATE_DIR: WAYLAND_DISPLAY=STATE_DIR/wayland
# and SWAYSOCK=STATE_DIR/ipc.
set -euo pipefail
state=$1
# A compositor left over from an interrupted run of the same build goes first.
"$(dirname "$0")/stop-sway.sh" "$state"
rm -rf "$state"
mkdir -p "$state"

# sway refuses to run as root, so root starts it as the unprivileged user
# nobody. Its runtime folder lies outside the build tree, which that user may
# not be able to reach; root's own clients connect to it all the same.
runtime=$(mktemp -d /tmp/quorvels-sway.XXXXXX)
ln -s "$runtime" "$state/runtime"
as_user=()
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    user=nobody
fi

# The compositor draws its output and hands out keyboard maps in shared
# memory, files in /dev/shm, which a system mounts at boot for every user; a
# chroot's /dev/shm may be its host's bare folder, root's alone. Without it
# sway runs with no output to draw or shoot, and no keymap.
if ! "${as_user[@]}" sh -c 'file=$(mktemp /dev/shm/quorvels-sway.XXXXXX) && rm "$file"' 2>/dev/null; then
    echo "sway cannot run here: $user cannot make shared memory in /dev/shm" \
         "($(ls -ld /dev/shm)); mount a tmpfs there (mount -t tmpfs -o mode=1777 tmpfs /dev/shm)" >&2
    exit 1
fi

# One output, no X server for old programs, no bar or wallpaper.
cat > "$runtime/config" <<'EOF'
xwayland disable
output * mode 1280x1024
EOF

# Detached, with its output in a file, so CTest does not wait on its pipes;
# with only the environment it needs, so it never opens a window on the
# desktop of whoever runs the tests.
(cd / && exec setsid env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    SWAYSOCK="$runtime/ipc" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_user[@]}" sway -c "$runtime/config") \
    >"$state/sway.log" 2>&1 < /dev/null &
pid=$!
echo "$pid" > "$state/sway.pid"
ln -s "$runtime/ipc" "$state/ipc"
export SWAYSOCK="$state/ipc"

fail() {
    echo "$1; the compositor's log:" >&2
    cat "$state/sway.log" >&2
    exit 1
}

for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    socket=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
    [ -n "$socket" ] && swaymsg -t get_version >/dev/null 2>&1 && break
    socket=
    sleep 0.1
done
[ -n "$socket" ] || fail "sway did not start"
ln -s "$socket" "$state/wayland"

# A keyboard that stays plugged in, as on a desktop; it waits a day or until
# stop-sway.sh ends it. Without one the seat gains and loses its keyboard
# with every key the tests type, and a key typed in that moment reaches the
# window as already held down, or not at all.
(cd / && exec setsid env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    "${as_user[@]}" wtype -s 86400000) \
    >"$state/keyboard.log" 2>&1 < /dev/null &
echo $! > "$state/keyboard.pid"
for _ in $(seq 100); do
    if swaymsg -t get_inputs | grep -q '"type": "keyboard"'; then
        echo "sway ready on $socket"
        exit 0
    fi
    sleep 0.1
done
fail "the keyboard did not appear"
