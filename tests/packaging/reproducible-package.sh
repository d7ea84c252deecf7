#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two packagers build the same source in two folders of different names and
# lengths, each as the README says (configure, build, `cpack -G DEB`) with
# the same SOURCE_DATE_EPOCH; their Debian packages must be the same, byte
# for byte. Where they are not, says which files differ and how often the
# program names the folder it was built in.
#   reproducible-package.sh SOURCE_DIR WORK_DIR [COMPILER_LAUNCHER]
set -euo pipefail
source=$(cd "$1" && pwd)
work=$2
launcher=${3:-}
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

export SOURCE_DATE_EPOCH=1765670400
# A compile cache may serve a build from the other's objects only where the
# compiler saw the same paths: none of its path rewriting.
export CCACHE_BASEDIR=
unset CCACHE_NOHASHDIR

folders=("$work/one/quorvels" "$work/the-second-packager/quorvels-source")
for folder in "${folders[@]}"; do
    mkdir -p "$folder"
    # The source as a packager unpacks it: no version control, no build.
    for entry in "$source"/* "$source"/.[!.]*; do
        name=${entry##*/}
        if [ ! -e "$entry" ] || [ "$name" = .git ] || [ -e "$entry/CMakeCache.txt" ]; then
            continue
        fi
        cp -a "$entry" "$folder/"
    done
    echo "Building in $folder"
    cmake -S "$folder" -B "$folder/build" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} >/dev/null
    cmake --build "$folder/build" -j2 >/dev/null
    (cd "$folder/build" && cpack -G DEB -B "$folder/package" >/dev/null)
done

packages=()
for folder in "${folders[@]}"; do
    found=("$folder"/package/*.deb)
    packages+=("${found[0]}")
done
if cmp -s "${packages[0]}" "${packages[1]}"; then
    echo "The two packages are the same, byte for byte: ${packages[0]##*/}"
    exit 0
fi

echo "The two packages differ:"
for i in 0 1; do
    dpkg-deb --raw-extract "${packages[$i]}" "$work/unpacked-$i"
done
diff -r --brief "$work/unpacked-0" "$work/unpacked-1" | sed 's/^/  /' || true
# The packaged program is stripped, but its build ID was worked out from
# the whole of it as built, debug information and all.
for i in 0 1; do
    echo "  the program built in ${folders[$i]} names that folder" \
         "$(grep -aoF "${folders[$i]}" "${folders[$i]}/build/ui/quorvels" | wc -l) times before stripping"
done
exit 1
