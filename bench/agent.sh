#!/usr/bin/env bash
# tikora-agent with nothing due: its CPU time, wake-ups and resident memory over
# AGENT_SECONDS (60) seconds after its start, in the program's data folder with its
# folders in a temporary sandbox and on a session bus of its own. The alarm is on, for
# a minute far from now, and festival reminders are on, as a user would have them; the
# goal is no wake-up at all and under 5 MB resident. Usage: bench/agent.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"

ensure_packages "${TIKORA_BUILD_PACKAGES[@]}" "${TIKORA_TEST_PACKAGES[@]}"
cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" >/dev/null
cmake --build "$TIKORA_BUILD" --target tikora-agent -j 2 >/dev/null
seconds=${AGENT_SECONDS:-60}
seconds_to_midnight=$(( $(date -d 'tomorrow 00:00' +%s) - $(date +%s) ))
if [ "$seconds_to_midnight" -le $((seconds + 5)) ]; then
  echo "midnight falls within the measurement (a due wake-up): run it again after midnight" >&2
  exit 1
fi

sandbox=$(mktemp -d)
export TIKORA_WINDOWS_DIR="$sandbox/windows" TIKORA_SYSTEM_DIR="$sandbox/system" \
       TIKORA_TEMP_DIR="$sandbox/temp" TIKORA_STATE_DIR="$sandbox/state"
mkdir -p "$TIKORA_WINDOWS_DIR"
# Nothing due within the measurement: the alarm and 08:00 lie hours away, and the
# reminder of today was given already.
alarm_hour=$(( ($(date +%-H) + 12) % 24 ))
printf '[TIKORAINFO]\r\nPTIME=%d:0\r\nPFLAG=1\r\nMSGFLAG=1\r\nTXFLAG=0\r\nTXTIME=1\r\n' "$alarm_hour" \
  > "$TIKORA_WINDOWS_DIR/TikoraPlan.ini"
mkdir -p "$TIKORA_STATE_DIR" && date +%F > "$TIKORA_STATE_DIR/festival-reminder"

bus="$sandbox/bus-address"
dbus-daemon --session --nofork --nopidfile --print-address=1 >"$bus" 2>/dev/null &
bus_pid=$!
at_exit "kill $bus_pid 2>/dev/null; wait $bus_pid 2>/dev/null; rm -rf '$sandbox'"
while [ ! -s "$bus" ]; do sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$bus")
cd "$TIKORA_ROOT/data"
"$TIKORA_BUILD/tikora-agent" >/dev/null 2>"$sandbox/agent.log" &
agent=$!
# Ended first, then the bus and the sandbox.
TIKORA_EXIT_COMMANDS=("kill $agent 2>/dev/null; wait $agent 2>/dev/null" "${TIKORA_EXIT_COMMANDS[@]}")
sleep 2 # its start: the pages written

# CPU ticks (user + system), context switches (each sleep that ends is one), times it
# was scheduled (schedstat), resident memory.
ticks() { awk '{print $14 + $15}' "/proc/$agent/stat"; }
switches() { awk '/^voluntary_ctxt_switches|^nonvoluntary_ctxt_switches/ {n += $2} END {print n}' "/proc/$agent/status"; }
runs() { awk '{print $3}' "/proc/$agent/schedstat"; }
cpu_ns() { awk '{print $1}' "/proc/$agent/schedstat"; }
before=($(ticks) $(switches) $(runs) $(cpu_ns))
sleep "$seconds"
after=($(ticks) $(switches) $(runs) $(cpu_ns))
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$agent/status")
hz=$(getconf CLK_TCK)

echo "tikora-agent over $seconds s with nothing due:"
echo "  CPU time:          $(( (after[3] - before[3]) / 1000 )) us ($(( after[0] - before[0] )) ticks of 1/$hz s)"
echo "  wake-ups:          $(( after[1] - before[1] )) context switches, $(( after[2] - before[2] )) times scheduled"
echo "  resident memory:   $rss KiB"
echo "  its log:"
sed 's/^/    /' "$sandbox/agent.log"
