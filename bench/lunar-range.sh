#!/usr/bin/env bash
# Times `tikora-lunar --range` over the whole supported range, with the festival file of
# data/, and prints the best of several runs.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"

RUNS=${RUNS:-5}
FIRST=1900-01-31
LAST=2050-01-22

cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" >/dev/null
cmake --build "$TIKORA_BUILD" --target tikora-lunar -j 2 >/dev/null
cd "$TIKORA_ROOT/data"

best=""
for _ in $(seq "$RUNS"); do
  start=$(date +%s%N)
  lines=$("$TIKORA_BUILD/tikora-lunar" --range "$FIRST" "$LAST" | wc -l)
  elapsed=$(( $(date +%s%N) - start ))
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
printf 'tikora-lunar --range %s %s: %d lines, best of %d runs: %d.%03d s\n' \
  "$FIRST" "$LAST" "$lines" "$RUNS" $((best / 1000000000)) $((best / 1000000 % 1000))
