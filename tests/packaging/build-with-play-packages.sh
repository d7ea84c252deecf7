#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The play command's build and a packager's build, on this machine made to
# look like one that has only what `scripts/install-deps.sh` (no flag)
# installs: pkg-config and CMake see the packages of that set-up and what
# they depend on, and nothing that the test tools brought along.
#   build-with-play-packages.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
rm -rf "$work"
mkdir -p "$work/pkgconfig"

# Every file of the play set-up's packages and of everything they depend on.
mapfile -t play < <("$source/scripts/install-deps.sh" --list)
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
        --no-breaks --no-replaces --no-enhances "${play[@]}" \
    | grep -v -e '^ ' -e '^<' | sort -u > "$work/depended"
# (the list names some alternatives that are not installed)
mapfile -t packages < <({ xargs dpkg-query --show --showformat='${binary:Package} ${db:Status-Status}\n' \
        < "$work/depended" 2>/dev/null || true; } | awk '$2 == "installed" { print $1 }')
dpkg-query --listfiles "${packages[@]}" | sort -u > "$work/files"

# pkg-config finds only the modules of those packages...
hidden_modules=()
IFS=: read -ra module_dirs <<< "$(pkg-config --variable pc_path pkg-config)"
for dir in "${module_dirs[@]}"; do
    for module in "$dir"/*.pc; do
        [ -e "$module" ] || continue
        name=${module##*/}
        if ! grep -qxF "$module" "$work/files"; then
            hidden_modules+=("${name%.pc}")
        elif [ ! -e "$work/pkgconfig/$name" ]; then
            ln -s "$module" "$work/pkgconfig/$name"
        fi
    done
done
export PKG_CONFIG_LIBDIR="$work/pkgconfig"
unset PKG_CONFIG_PATH

# ...and find_package() only their CMake packages: a folder of CMake
# package files is hidden unless one of its files belongs to them.
find /usr/lib /usr/share /usr/local -path '*/cmake/*' \
        \( -name '*Config.cmake' -o -name '*-config.cmake' \) 2>/dev/null > "$work/configs"
mapfile -t hidden_packages < <(comm -23 \
    <(xargs -r -n1 dirname < "$work/configs" | sort -u) \
    <(grep -xFf "$work/files" "$work/configs" | xargs -r -n1 dirname | sort -u))
ignored=$(IFS=';'; echo "${hidden_packages[*]}")

echo "Hidden: ${#hidden_modules[@]} pkg-config modules (${hidden_modules[*]})"
echo "Hidden: ${#hidden_packages[@]} CMake package folders"
# A machine with nothing beyond the play set-up would prove nothing here.
if [ ${#hidden_modules[@]} -eq 0 ] && [ ${#hidden_packages[@]} -eq 0 ]; then
    echo "Nothing on this machine lies beyond what the play set-up installs." >&2
    exit 1
fi

set -x
# The play command: the default options, then the game.
cmake -S "$source" -B "$work/build" -DCMAKE_IGNORE_PATH="$ignored"
cmake --build "$work/build" -j2 --target quorvels
# A packager's build: no tests; everything built and installed.
cmake -S "$source" -B "$work/build" -DBUILD_TESTING=OFF
cmake --build "$work/build" -j2
cmake --install "$work/build" --prefix "$work/installed"
test -x "$work/installed/bin/quorvels"
