#!/usr/bin/env bash
# The program's window benchmarks, on an Xvfb of their own, each beside its floor in the
# same run; prints medians and ratios. The floors:
#   build/bench/tikora-bare-frame   a borderless wx frame of the page's size, centred and
#                                   started the same way, with a clock label set every
#                                   second and the toolkit's calendar
#   xclock -digital -update 1       an X clock that redraws every second
# The figures:
#   start-up  process start to the clock page's first paint on screen (the first step of
#             its opening), beside the floor's first paint; median of RUNS starts each,
#             taken in turns. Also the time until the page has opened to its full size.
#   idle CPU  CPU time (the scheduler's count over all threads) in IDLE_SECONDS of
#             running, beside xclock and the floor running at the same time; median of
#             IDLE_RUNS rounds
#   memory    resident set once started and settled, beside the floor's; median of the
#             IDLE_RUNS rounds. Then the web engine's helper processes before and after
#             the info page is first opened.
# Usage: bench/window.sh   (RUNS=21 IDLE_RUNS=3 IDLE_SECONDS=60 by default)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"

RUNS=${RUNS:-21}
IDLE_RUNS=${IDLE_RUNS:-3}
IDLE_SECONDS=${IDLE_SECONDS:-60}
SETTLE_SECONDS=5 # started, opened, first tick done
SKIN_FILE="$TIKORA_ROOT/data/tskin/飘雪之冬/page1.bmp"
FLOOR_COLOUR=2060a0 # what tikora-bare-frame paints
PAGE_W=546
PAGE_H=392
INFO_TAB_X=450 # the clock page's tab 资讯
INFO_TAB_Y=305
# The opening's first step is a tenth of the page about its centre, showing the top left
# of the picture: the picture's pixel (10, 10) is then 17 and 9 pixels left of and above
# the centre.
FIRST_STEP_DX=-17
FIRST_STEP_DY=-9

ensure_packages "${TIKORA_BUILD_PACKAGES[@]}" "${TIKORA_TEST_PACKAGES[@]}" "${TIKORA_BENCH_PACKAGES[@]}"
cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" >/dev/null
cmake --build "$TIKORA_BUILD" --target tikora tikora-webengine tikora-bare-frame first-paint-probe -j 2 >/dev/null
start_xvfb

sandbox=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$sandbox"
}
at_exit cleanup
export TIKORA_WINDOWS_DIR="$sandbox/windows" TIKORA_SYSTEM_DIR="$sandbox/system" TIKORA_TEMP_DIR="$sandbox/temp/"
export XDG_CACHE_HOME="$sandbox/cache" XDG_DATA_HOME="$sandbox/data" XDG_CONFIG_HOME="$sandbox/config"
cd "$TIKORA_ROOT/data"

program="$TIKORA_BUILD/tikora"
floor="$TIKORA_BUILD/bench/tikora-bare-frame"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { echo "scale=2; $1 / $2" | bc -l; }
colour_of() { convert "$SKIN_FILE[1x1+$1+$2]" -format '%[hex:p{0,0}]' info: | cut -c1-6 | tr 'A-F' 'a-f'; }

# Both windows are centred on the screen.
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
left=$(( (screen_w - PAGE_W) / 2 ))
top=$(( (screen_h - PAGE_H) / 2 ))
centre_x=$(( (left + left + PAGE_W) / 2 ))
centre_y=$(( (top + top + PAGE_H) / 2 ))
corner_colour=$(colour_of 10 10)
first_step="$(( centre_x + FIRST_STEP_DX )),$(( centre_y + FIRST_STEP_DY )),$corner_colour"
opened="$(( left + 10 )),$(( top + 10 )),$corner_colour"
floor_painted="$(( left + 10 )),$(( top + 10 )),$FLOOR_COLOUR"
probe() { "$TIKORA_BUILD/bench/first-paint-probe" "$@"; }

# The first client of a new X server sets up its GL once: each program starts once first.
probe "$first_step" -- "$program" >/dev/null
probe "$floor_painted" -- "$floor" >/dev/null

first_paints=(); opened_times=(); floor_paints=()
for _ in $(seq "$RUNS"); do
  read -r first full < <(probe "$first_step" "$opened" -- "$program")
  first_paints+=("$first"); opened_times+=("$full")
  floor_paints+=("$(probe "$floor_painted" -- "$floor")")
done
program_start=$(printf '%s\n' "${first_paints[@]}" | median)
program_opened=$(printf '%s\n' "${opened_times[@]}" | median)
floor_start=$(printf '%s\n' "${floor_paints[@]}" | median)

# CPU nanoseconds of a process so far, all its threads; its resident set in KiB.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
ms_between() { echo "scale=1; ($2 - $1) / 1000000" | bc -l; }

program_cpu=(); floor_cpu=(); xclock_cpu=(); program_rss=(); floor_rss=()
for _ in $(seq "$IDLE_RUNS"); do
  "$program" & p=$!; pids+=("$p")
  "$floor" & f=$!; pids+=("$f")
  xclock -digital -update 1 -geometry +0+0 & x=$!; pids+=("$x")
  sleep "$SETTLE_SECONDS"
  p0=$(cpu_ns "$p"); f0=$(cpu_ns "$f"); x0=$(cpu_ns "$x")
  sleep "$IDLE_SECONDS"
  program_cpu+=("$(ms_between "$p0" "$(cpu_ns "$p")")")
  floor_cpu+=("$(ms_between "$f0" "$(cpu_ns "$f")")")
  xclock_cpu+=("$(ms_between "$x0" "$(cpu_ns "$x")")")
  program_rss+=("$(rss_kib "$p")"); floor_rss+=("$(rss_kib "$f")")
  kill "$p" "$f" "$x"; wait "$p" "$f" "$x" 2>/dev/null || true
done
program_idle=$(printf '%s\n' "${program_cpu[@]}" | median)
floor_idle=$(printf '%s\n' "${floor_cpu[@]}" | median)
xclock_idle=$(printf '%s\n' "${xclock_cpu[@]}" | median)
program_memory=$(printf '%s\n' "${program_rss[@]}" | median)
floor_memory=$(printf '%s\n' "${floor_rss[@]}" | median)

# The web engine's helper processes (WebKitWebProcess, WebKitNetworkProcess) below the
# program, and their resident sets in KiB.
helpers() {
  ps -e -o pid=,ppid=,comm= | awk -v root="$1" '
    { parent[$1] = $2; name[$1] = $3 }
    END { for (p in name) if (name[p] ~ /^WebKit/) for (a = parent[p]; a > 1; a = parent[a]) if (a == root) { printf "%s ", p; break } }'
}
helpers_rss() { local kib=0 h; for h in $1; do kib=$(( kib + $(rss_kib "$h") )); done; echo "$kib"; }
"$program" & p=$!; pids+=("$p")
sleep "$SETTLE_SECONDS"
helpers_before=$(helpers "$p" | wc -w)
window=$(xdotool search --onlyvisible --pid "$p" --name '^Tikora$' | head -1)
xdotool mousemove --window "$window" "$INFO_TAB_X" "$INFO_TAB_Y" click 1
sleep "$SETTLE_SECONDS"
after=$(helpers "$p")
after_rss=$(helpers_rss "$after")
program_after=$(rss_kib "$p")
kill "$p"; wait "$p" 2>/dev/null || true

printf 'start-up to first paint (median of %d): tikora %.1f ms, floor %.1f ms, ratio %s (goal 1.2)\n' \
  "$RUNS" "$program_start" "$floor_start" "$(ratio "$program_start" "$floor_start")"
printf '  tikora opened to full size (after its ten-step opening): %.1f ms\n' "$program_opened"
printf 'CPU in %d s of idle ticking (median of %d): tikora %.1f ms, xclock %.1f ms, ratio %s (goal 1.5); floor %.1f ms\n' \
  "$IDLE_SECONDS" "$IDLE_RUNS" "$program_idle" "$xclock_idle" "$(ratio "$program_idle" "$xclock_idle")" "$floor_idle"
printf 'resident memory (median of %d): tikora %d KiB, floor %d KiB, ratio %s (goal 1.2)\n' \
  "$IDLE_RUNS" "$program_memory" "$floor_memory" "$(ratio "$program_memory" "$floor_memory")"
printf 'web engine helper processes: %d before the info page opens; after: %d, resident %d KiB (tikora then %d KiB)\n' \
  "$helpers_before" "$(echo "$after" | wc -w)" "$after_rss" "$program_after"
