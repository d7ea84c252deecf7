#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes one file reader for a bounded time, starting from a scratch copy of
# its seeds, so that nothing is written into the source tree. A crash, a
# sanitizer's report, a leak, an input that takes over 10 s or an
# allocation over the limit fails; the input that did it is left in
# WORK_DIR/findings/.
#   run-fuzzer.sh FUZZER WORK_DIR SECONDS MALLOC_LIMIT_MB SEED...
set -euo pipefail
fuzzer=$1
work=$2
seconds=$3
malloc_limit_mb=$4
shift 4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cp "$@" "$work/corpus/"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb="$malloc_limit_mb" \
    -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus"
