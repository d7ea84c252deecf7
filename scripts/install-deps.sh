#!/usr/bin/env bash
# Installs what building and playing the game need on Debian 12, and with
# --tests what testing it needs on top; only what is missing. Runs apt-get
# as root, through sudo otherwise.
#   scripts/install-deps.sh           # to play
#   scripts/install-deps.sh --tests   # to run every test
set -euo pipefail

packages=(
    # building
    cmake g++ make pkg-config qt6-base-dev libsdl2-mixer-dev
    # fonts close to the ones the windows were designed with
    fonts-liberation2 fonts-dejavu-core
)

test_packages=(
    # testing under a private X server and sound server
    xvfb xauth x11-utils xdotool imagemagick pulseaudio pulseaudio-utils sox
    # validating the desktop entry and metainfo, building the Debian package
    desktop-file-utils appstream dpkg-dev file
    # the benchmark's view of the X server: drawing reports and a fake mouse
    libxcb-damage0-dev libxcb-xtest0-dev
    # hearing the game through Orca on an accessibility bus of the test's own
    orca python3-pyatspi at-spi2-core dbus speech-dispatcher
)

case "${1:-}" in
    "") ;;
    --tests) packages+=("${test_packages[@]}") ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
