#!/usr/bin/env bash
# The clock page's soak benchmark (build/bench/clock-soak) on an Xvfb of its own, in the
# program's data folder with its settings in a temporary folder: 100,000 ticks and 10,000
# calendar selections; prints the resident memory after the warm-up and at the end, and
# PASS or FAIL. Usage: bench/soak.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"

ensure_packages "${TIKORA_BUILD_PACKAGES[@]}" "${TIKORA_TEST_PACKAGES[@]}"
cmake -S "$TIKORA_ROOT" -B "$TIKORA_BUILD" >/dev/null
cmake --build "$TIKORA_BUILD" --target clock-soak -j 2 >/dev/null
start_xvfb

sandbox=$(mktemp -d)
at_exit "rm -rf '$sandbox'"
export TIKORA_WINDOWS_DIR="$sandbox/windows" TIKORA_SYSTEM_DIR="$sandbox/system" TIKORA_TEMP_DIR="$sandbox/temp/"
cd "$TIKORA_ROOT/data"
"$TIKORA_BUILD/bench/clock-soak"
