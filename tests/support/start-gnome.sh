#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private headless GNOME Shell for the GNOME tests, as Debian's
# GNOME runs it: a Wayland compositor with XWayland for X programs, here on
# one virtual 1920x1200 monitor, a laptop's, large enough for GNOME's display
# settings to offer 125, 150 and 175 %: start-gnome.sh STATE_DIR
# Clients reach it through links in STATE_DIR: WAYLAND_DISPLAY=STATE_DIR/wayland,
# and its D-Bus session at unix:path=STATE_DIR/bus. Desktop entries installed
# under STATE_DIR/prefix/share (cmake --install --prefix STATE_DIR/prefix) are
# the shell's to find. On a machine without GNOME Shell, STATE_DIR/unavailable
# says so and the script succeeds, so that the tests report themselves
# skipped with that reason; a shell that is there but does not start fails.
set -euo pipefail
state=$1
support=$(dirname "$0")
"$support/stop-gnome.sh" "$state"
rm -rf "$state"
mkdir -p "$state"

fail() {
    echo "GNOME Shell did not start: $1" >&2
    exit 1
}
if ! command -v gnome-shell >/dev/null; then
    echo "gnome-shell is not installed" > "$state/unavailable"
    echo "GNOME Shell cannot run here: gnome-shell is not installed"
    exit 0
fi
for program in Xwayland dbus-run-session dbus-daemon gsettings gdbus /usr/libexec/gsd-xsettings; do
    command -v "$program" >/dev/null || fail "$program is not installed"
done

# The shell runs as the unprivileged user nobody where root runs the tests,
# with a home and a private runtime folder of its own outside the build tree.
runtime=$(mktemp -d /tmp/quorvels-gnome.XXXXXX)
ln -s "$runtime" "$state/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # Where X servers put their sockets, as a system makes it at boot.
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
fi
home="$runtime/home"
mkdir -p "$home" "$runtime/prefix/share/applications"
ln -s "$runtime/prefix" "$state/prefix"

# GNOME Shell opens its Eval, Introspect and Screenshot methods, which the
# tests drive it with, only in unsafe mode: an extension of the tests' own
# turns that on. The shell loads only an extension that names its own major
# version, and from 45 on only one written as an ES module.
shell_version=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
[ -n "$shell_version" ] || fail "gnome-shell --version did not say which it is: $(gnome-shell --version 2>&1)"
extension="$home/.local/share/gnome-shell/extensions/unsafe-mode@quorvels.org"
mkdir -p "$extension"
cat > "$extension/metadata.json" <<JSON
{"uuid": "unsafe-mode@quorvels.org", "name": "Unsafe mode for the tests",
 "description": "Opens Eval, Introspect and Screenshot to the tests", "shell-version": ["$shell_version"]}
JSON
if [ "$shell_version" -ge 45 ]; then
    cat > "$extension/extension.js" <<'JS'
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
export default class UnsafeMode extends Extension {
    enable() { global.context.unsafe_mode = true; }
    disable() { global.context.unsafe_mode = false; }
}
JS
else
    cat > "$extension/extension.js" <<'JS'
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
JS
fi

# The session bus, at a fixed place, which the tests may reach where root
# runs them.
cat > "$runtime/session-bus.conf" <<XML
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:path=$runtime/bus</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    <allow user="root"/>
  </policy>
</busconfig>
XML

# Settings go in before the shell starts: the extension on; no banners, which
# would cover the top of the windows; no event sounds, which would reach the
# machine's speakers.
cat > "$runtime/session.sh" <<'SH'
set -eu
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.shell enabled-extensions "['unsafe-mode@quorvels.org']"
gsettings set org.gnome.desktop.notifications show-banners false
gsettings set org.gnome.desktop.sound event-sounds false
echo $$ > "$XDG_RUNTIME_DIR/shell.pid"
exec gnome-shell --headless --wayland --virtual-monitor 1920x1200
SH
if [ ${#as_user[@]} -gt 0 ]; then
    chown -R 65534:65534 "$runtime"
fi
chmod 700 "$runtime"

# The machine may have no system bus, without which the shell's login
# manager code gives up: a D-Bus daemon of its own stands in for it, and a
# second one, inside, is the session bus. Detached, with its output in a file,
# so CTest does not wait on its pipes; with only the environment it needs, so
# it never opens a window on the desktop of whoever runs the tests. Its
# volume control looks for a sound server where there is none, and so never
# starts one on the machine's sound card.
(cd / && exec setsid env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    XDG_DATA_DIRS="$runtime/prefix/share:/usr/local/share:/usr/share" \
    PULSE_SERVER="unix:$runtime/no-sound-server" \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
    "${as_user[@]}" dbus-run-session -- sh -c 'DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS \
        exec dbus-run-session --config-file="$XDG_RUNTIME_DIR/session-bus.conf" -- \
            sh "$XDG_RUNTIME_DIR/session.sh"') \
    >"$state/gnome-shell.log" 2>&1 < /dev/null &
session=$!
echo "$session" > "$state/session.pid"
ln -s "$runtime/bus" "$state/bus"

shell_eval() {
    DBUS_SESSION_BUS_ADDRESS="unix:path=$state/bus" gdbus call --session --timeout 5 \
        --dest org.gnome.Shell --object-path /org/gnome/Shell --method org.gnome.Shell.Eval "$1" \
        2>/dev/null
}

# Up to a minute: the shell starts slowly on a busy machine. It is ready once
# it has started up and opened Eval. It starts in the overview, as after a
# login; the tests want the desktop. A keyboard stays plugged in, as on a
# desktop, for the tests to type on: the shell offers programs a keyboard only
# while it has one, and a keyboard plugged in for a key reaches a program too
# late for that key. So does a mouse, for the tests to click with, its pointer
# in the middle of the screen: from the top left corner GNOME Shell 50 holds
# it on the top edge, where a click opens the top bar's menus. X programs
# learn the screen's scale (Xft.dpi) and fonts from GNOME's settings daemon,
# as in a player's session; the shell starts it, so that it runs in the
# shell's session and environment.
desktop='const {Clutter, GLib} = imports.gi;
const seat = Clutter.get_default_backend().get_default_seat();
globalThis.quorvelsTestKeyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
globalThis.quorvelsTestPointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
globalThis.quorvelsTestPointer.notify_absolute_motion(GLib.get_monotonic_time(), global.stage.width / 2, global.stage.height / 2);
GLib.spawn_async(null, ["/usr/libexec/gsd-xsettings"], null, GLib.SpawnFlags.DEFAULT, null);
Main.overview.hide();
true;'
deadline=$((SECONDS + 60))
while [ $SECONDS -lt $deadline ] && kill -0 "$session" 2>/dev/null; do
    if [ "$(shell_eval 'Main.layoutManager._startingUp')" = "(true, 'false')" ] &&
       [ "$(shell_eval "$desktop")" = "(true, 'true')" ]; then
        ln -s "$runtime/wayland-0" "$state/wayland"
        echo "GNOME Shell ready on $runtime/wayland-0"
        exit 0
    fi
    sleep 0.1
done
"$support/stop-gnome.sh" "$state"
fail "not within a minute; its log ends:
$(tail -n 20 "$state/gnome-shell.log")"
