#!/usr/bin/env bash
# Times `tikora-lunar --range` over the whole supported range, with the festival file of
# data/, writing into a pipe; prints the median and the best of RUNS runs beside the
# goal (the machine may be shared: the median is the figure, the best the noise floor).
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"

RUNS=${RUNS:-15}
FIRST=1900-01-31
LAST=2101-01-28
# 0.9 us a date: 0.05 s for the 54,779 dates up to 2050-01-22, now 73,412.
GOAL_SECONDS=0.067

cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" >/dev/null
cmake --build "$TIKORA_BUILD" --target tikora-lunar -j 2 >/dev/null
cd "$TIKORA_ROOT/data"

times=()
for _ in $(seq "$RUNS"); do
  start=$(date +%s%N)
  lines=$("$TIKORA_BUILD/tikora-lunar" --range "$FIRST" "$LAST" | wc -l)
  times+=("$(( ($(date +%s%N) - start) / 1000 ))")
done
read -r median best < <(printf '%s\n' "${times[@]}" | sort -n |
  awk '{ v[NR] = $1 } END { printf "%.3f %.3f\n", ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1e6, v[1] / 1e6 }')
verdict=$(echo "$median < $GOAL_SECONDS" | bc -l | sed 's/1/within/; s/0/over/')
printf 'tikora-lunar --range %s %s: %d lines, median of %d runs %s s (best %s s), goal %s s: %s\n' \
  "$FIRST" "$LAST" "$lines" "$RUNS" "$median" "$best" "$GOAL_SECONDS" "$verdict"
