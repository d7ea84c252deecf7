#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built game carries Debian's hardening, as its package will:
#   check-hardening.sh PROGRAM
set -euo pipefail
program=$1

# A position-independent program, a stack protector, fortified libc calls,
# read-only relocations and immediate binding; hardening-check fails on any
# one missing. It looks for control-flow protection in the program's IBT
# and SHSTK note, which the linker gives only a program whose every object
# carries it, and Debian 12's own start-up files (Scrt1.o, crti.o) do not:
# that protection is read from the compiler's flags below instead.
checks=(--nocfprotection)
# Branch protection (BTI and PAC) is AArch64's: Debian 13's hardening-check
# looks for it on every machine, Debian 12's not at all. (Its --help ends
# with a failure.)
usage=$(hardening-check --help 2>&1 || true)
if ! readelf --file-header "$program" | grep -q 'Machine: *AArch64' \
    && grep -q -e --nobranchprotection <<< "$usage"; then
    checks+=(--nobranchprotection)
fi
hardening-check "${checks[@]}" "$program"

# Stack clash probes show in the code only where a frame is larger than a
# page, so the compiler's record of its options in the debug information
# is read: every C++ unit of the game was compiled with each protection.
producers=$(readelf --debug-dump=info --dwarf-depth=1 "$program" | grep 'DW_AT_producer' | grep 'GNU C++' || true)
if [ -z "$producers" ]; then
    echo "$program has no debug information to read its compiler options from" >&2
    exit 1
fi
units=$(wc -l <<< "$producers")
status=0
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection=full; do
    unprotected=$(grep -c -v -e " $flag " -e " $flag\$" <<< "$producers" || true)
    echo "$flag: $((units - unprotected)) of $units units"
    [ "$unprotected" -eq 0 ] || status=1
done
# Every function the game's own code makes begins where an indirect branch
# may land under IBT; main stands for them.
if ! objdump --disassemble=main --no-show-raw-insn "$program" | grep -A1 '<main>:' | grep -q endbr64; then
    echo "main does not begin with endbr64" >&2
    status=1
fi
exit $status
