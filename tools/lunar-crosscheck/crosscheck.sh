#!/usr/bin/env bash
# Compares the first days of the lunar months from 1900-01-31 to 2101-01-28 as four
# sources give them: the table (build/tikora-lunar), the generator (its years 1950 ..
# 2100), ICU's Chinese calendar (Debian's libicu-dev) and the npm package
# lunar-javascript (installed into a temporary folder). Prints, per source, the months
# where it differs from the table; run by hand, the build never runs it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${TIKORA_BUILD:-$root/build}
FIRST=1900-01-31
LAST=2101-01-28
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target tikora-lunar >/dev/null
"$build/tikora-lunar" --range "$FIRST" "$LAST" |
  awk -F'\t' '$5 == 1 { print $1, $3, $4, $6 }' >"$work/table"

"$root/tools/make_lunar_table.py" --months >"$work/generator"

gcc -O2 -o "$work/icu_months" "$here/icu_months.c" $(pkg-config --cflags --libs icu-i18n)
"$work/icu_months" "$FIRST" "$LAST" >"$work/icu"

(cd "$work" && npm install --silent --no-save lunar-javascript >/dev/null)
NODE_PATH="$work/node_modules" node "$here/lunar_js_months.js" "$FIRST" "$LAST" >"$work/lunar-javascript"

# The table's months within the span a source covers, beside that source's.
for source in generator icu lunar-javascript; do
  first=$(head -1 "$work/$source" | cut -d' ' -f1)
  awk -v first="$first" '$1 >= first' "$work/table" >"$work/table-$source"
  echo "== $source: < table, > $source"
  diff "$work/table-$source" "$work/$source" || true
done
