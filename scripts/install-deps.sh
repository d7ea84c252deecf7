#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing the game need on Debian 13 or 12, and
# with --tests what testing it needs on top; only what is missing. It never
# removes a package and never brings a second sound server to a machine
# that has one. On a release that lacks one of the packages, it names them
# and installs nothing. Runs apt-get as root, through sudo otherwise.
#   scripts/install-deps.sh                  # to play
#   scripts/install-deps.sh --tests          # to run every test
#   scripts/install-deps.sh [--tests] --list # print the packages, install nothing
set -euo pipefail

# Liberation 2, the faces the windows were drawn with, is fonts-liberation
# from Debian 13 on, where fonts-liberation2 only brings it; before, that
# name holds Liberation 1, and fonts-liberation2 is the one.
liberation=fonts-liberation2
liberation_candidate=$(apt-cache policy fonts-liberation 2>/dev/null | awk '$1 == "Candidate:" { print $2 }')
if [ -n "$liberation_candidate" ] && [ "$liberation_candidate" != "(none)" ] &&
    dpkg --compare-versions "$liberation_candidate" ge 1:2; then
    liberation=fonts-liberation
fi

packages=(
    # building, with Qt's translation tools for the game's languages
    cmake g++ make pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
    # merging the translations into the desktop entry and the metainfo:
    # msgfmt, and the rules it reads metainfo files by
    gettext appstream
    # Qt's own words (a dialog's buttons, a text box's menu) in the
    # player's language
    qt6-translations-l10n
    # reading the sounds and playing them through the desktop's sound
    # server (PulseAudio, or PipeWire's PulseAudio server), or through
    # ALSA's default device where no server answers
    libpulse-dev libasound2-dev libsndfile1-dev
    # fonts close to the ones the windows were designed with
    "$liberation" fonts-dejavu-core
    # Qt's Wayland platform, for a window of its own on a Wayland desktop
    qt6-wayland
    # GIO's declarations, for GNOME's own settings, which the game opens
    # GIO to read only on GNOME's Wayland session
    libglib2.0-dev
)

test_packages=(
    # testing under a private X server
    xvfb xauth x11-utils xdotool imagemagick
    # recording and checking what a private sound server plays; the private
    # PipeWire's own message bus
    pulseaudio-utils sox dbus
    # the game on a private headless Wayland compositor: the compositor, its
    # keyboard and its screenshots
    sway wtype grim
    # the game on a private headless GNOME Shell, natively and through XWayland
    gnome-shell xwayland
    # the desktop portal with GNOME's and GTK's backends, as in a player's
    # session: they tell Qt's title bar on GNOME the desktop's buttons, and
    # the game the desktop's colour scheme (gdbus asks the portal too)
    xdg-desktop-portal xdg-desktop-portal-gnome xdg-desktop-portal-gtk libglib2.0-bin
    # validating the desktop entry and metainfo (appstreamcli comes with the
    # play set-up's appstream), building and checking the Debian package
    desktop-file-utils dpkg-dev file lintian
    # the benchmark's view of the X server (drawing reports and a fake mouse)
    libxcb-damage0-dev libxcb-xtest0-dev
    # the odds sheet, built with the tests: exact fractions, statistics, and
    # a German locale to check its figures in
    libgmp-dev libboost-dev locales
    # the asset generator, which the tests rebuild every picture and sound with
    libgif-dev qt6-svg-dev
    # the faces a desktop in Chinese, Japanese, Korean or Hindi draws its
    # script with, for the texts' fit and look in those languages
    fonts-noto-cjk fonts-vlgothic fonts-nanum fonts-lohit-deva
    # hearing the game through Orca on an accessibility bus of the test's own
    orca python3-pyatspi at-spi2-core speech-dispatcher
    # fuzzing the file readers: the release's own clang, libFuzzer and the
    # sanitizers' runtimes, and llvm-symbolizer for readable reports
    clang libclang-rt-dev llvm
    # hardening-check, for the hardening of the built game
    devscripts
)
# The game under Plasma's light and dark colour schemes: Plasma 6's own Qt 6
# integration where apt has one (Debian 12's plasma-integration is Plasma
# 5's, for Qt 5 programs only).
if apt-cache depends plasma-integration 2>/dev/null | grep -q 'Depends: libqt6'; then
    test_packages+=(plasma-integration)
fi

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The sound tests start a private server of the kind the machine has. On a
# desktop that plays through PipeWire (Debian 12's GNOME), PulseAudio would
# replace its sound system, so there the tests use PipeWire's own PulseAudio
# server, and the game reaches it through PipeWire's ALSA plugin; a machine
# with no sound server gets PulseAudio.
add_test_sound_server() {
    if installed pulseaudio; then
        return
    elif installed pipewire || installed pipewire-pulse; then
        packages+=(pipewire pipewire-pulse wireplumber pipewire-alsa)
    else
        packages+=(pulseaudio)
    fi
}

tests=false
list=false
for argument in "$@"; do
    case "$argument" in
        --tests) tests=true ;;
        --list) list=true ;;
        *) echo "usage: $0 [--tests] [--list]" >&2; exit 2 ;;
    esac
done
if $tests; then
    packages+=("${test_packages[@]}")
    add_test_sound_server
fi

if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
# Asked of this release's own package lists, so that a release the list was
# not written for gets nothing rather than half of it.
mapfile -t unavailable < <(apt-cache policy "${missing[@]}" 2>/dev/null | awk -v wanted="${missing[*]}" '
    /^[^ ].*:$/ { name = substr($0, 1, length($0) - 1) }
    /^  Candidate: / && $2 != "(none)" { available[name] = 1 }
    END { count = split(wanted, list, " "); for (i = 1; i <= count; i++) if (!(list[i] in available)) print list[i] }')
if [ ${#unavailable[@]} -gt 0 ]; then
    echo "This release has no package ${unavailable[*]}; nothing was installed." >&2
    exit 1
fi
# --no-remove: where a package could come only by removing another, apt-get
# stops and says so instead.
"${as_root[@]}" apt-get install -y --no-remove --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
