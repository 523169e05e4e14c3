#!/usr/bin/env bash
# The program's window benchmarks, on an Xvfb of their own, each beside the toolkit's floor
# (an empty borderless wx frame started the same way, build/bench/tikora-bare-frame):
#   start-up   process start to the first paint on screen, median of RUNS starts
#   idle CPU   CPU time over IDLE_SECONDS of ticking, beside `xclock -digital -update 1`
#              running in the same X server at the same time
#   memory     resident set size once started
# Usage: bench/window.sh   (RUNS=15 IDLE_SECONDS=60 by default)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"

RUNS=${RUNS:-15}
IDLE_SECONDS=${IDLE_SECONDS:-60}
SKIN_FILE="$TIKORA_ROOT/data/tskin/飘雪之冬/page1.bmp"
FLOOR_COLOUR=2060a0 # what tikora-bare-frame paints

ensure_packages "${TIKORA_BUILD_PACKAGES[@]}" "${TIKORA_TEST_PACKAGES[@]}" "${TIKORA_BENCH_PACKAGES[@]}"
cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" >/dev/null
cmake --build "$TIKORA_BUILD" --target tikora tikora-bare-frame first-paint-probe -j 2 >/dev/null
start_xvfb

sandbox=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  kill "$TIKORA_XVFB_PID" 2>/dev/null || true
  rm -rf "$sandbox"
}
trap cleanup EXIT
export TIKORA_WINDOWS_DIR="$sandbox/windows" TIKORA_SYSTEM_DIR="$sandbox/system" TIKORA_TEMP_DIR="$sandbox/temp/"
cd "$TIKORA_ROOT/data"

# Both windows are centred; the probe watches their pixel (10, 10).
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
probe_x=$(( (screen_w - 546) / 2 + 10 ))
probe_y=$(( (screen_h - 392) / 2 + 10 ))
skin_colour=$(convert "$SKIN_FILE[1x1+10+10]" -format '%[hex:p{0,0}]' info: | cut -c1-6 | tr 'A-F' 'a-f')

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
first_paint() { "$TIKORA_BUILD/bench/first-paint-probe" "$probe_x" "$probe_y" "$@"; }

program_times=()
floor_times=()
for _ in $(seq "$RUNS"); do
  program_times+=("$(first_paint "$skin_colour" "$TIKORA_BUILD/tikora")")
  floor_times+=("$(first_paint "$FLOOR_COLOUR" "$TIKORA_BUILD/bench/tikora-bare-frame")")
done
program_start=$(printf '%s\n' "${program_times[@]}" | median)
floor_start=$(printf '%s\n' "${floor_times[@]}" | median)

# CPU seconds of a process so far (the scheduler's count, in nanoseconds).
cpu_seconds() { awk '{ printf "%.6f\n", $1 / 1e9 }' "/proc/$1/schedstat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

"$TIKORA_BUILD/tikora" & program=$!; pids+=("$program")
"$TIKORA_BUILD/bench/tikora-bare-frame" & floor=$!; pids+=("$floor")
xclock -digital -update 1 -geometry +0+0 & xclock=$!; pids+=("$xclock")
sleep 3 # started, opened, settled
program_cpu0=$(cpu_seconds "$program"); floor_cpu0=$(cpu_seconds "$floor"); xclock_cpu0=$(cpu_seconds "$xclock")
sleep "$IDLE_SECONDS"
program_cpu=$(echo "$(cpu_seconds "$program") - $program_cpu0" | bc -l)
floor_cpu=$(echo "$(cpu_seconds "$floor") - $floor_cpu0" | bc -l)
xclock_cpu=$(echo "$(cpu_seconds "$xclock") - $xclock_cpu0" | bc -l)

ratio() { echo "scale=2; $1 / $2" | bc -l; }
printf 'start-up to first paint (median of %d): tikora %.1f ms, floor %.1f ms, ratio %s\n' \
  "$RUNS" "$program_start" "$floor_start" "$(ratio "$program_start" "$floor_start")"
printf 'CPU over %d s idle: tikora %.3f s, floor %.3f s, xclock %.3f s, tikora/xclock %s\n' \
  "$IDLE_SECONDS" "$program_cpu" "$floor_cpu" "$xclock_cpu" "$(ratio "$program_cpu" "$xclock_cpu")"
printf 'resident memory: tikora %d KiB, floor %d KiB, ratio %s; xclock %d KiB\n' \
  "$(rss_kib "$program")" "$(rss_kib "$floor")" "$(ratio "$(rss_kib "$program")" "$(rss_kib "$floor")")" \
  "$(rss_kib "$xclock")"
