#!/usr/bin/env bash
# The example hosts as a user meets them: exit codes and messages for good
# samples, damaged files and bad arguments, and no target left behind by a
# copy that failed.
#   example_hosts_test.sh BIN_DIR SAMPLES_DIR
set -uo pipefail
bin=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect STATUS PATTERN COMMAND...: the command exits with STATUS and its
# output (stdout and stderr) matches PATTERN.
expect() {
  local status=$1 pattern=$2
  shift 2
  local out rc
  out=$("$@" 2>&1)
  rc=$?
  [ "$rc" -eq "$status" ] || fail "$* exited $rc, expected $status"
  grep -q -- "$pattern" <<<"$out" || fail "$*: no \"$pattern\" in: $out"
}

# cut FILE BYTES OUT: the first BYTES bytes of FILE.
cut_file() { head -c "$2" "$1" >"$3"; }

# Whole samples read and copy; the copy reads back the same.
expect 0 'point 2: note' "$bin/mapgis-dump" "$samples/cities.WT"
expect 0 'polygon 0: area' "$bin/mapgis-dump" "$samples/landuse.WP" --codepage 936
expect 0 'features written' "$bin/mapgis-copy" "$samples/landuse.WP" "$work/copy.WP"
diff <("$bin/mapgis-dump" "$samples/landuse.WP" | tail -n +2) \
  <("$bin/mapgis-dump" "$work/copy.WP" | tail -n +2) >/dev/null || fail "the copy of landuse.WP reads back differently"

# Code pages the library cannot convert, and arguments that are not numbers.
for page in 12345 abc 936x ''; do
  expect 2 'unknown code page' "$bin/mapgis-dump" "$samples/cities.WT" --codepage "$page"
done
expect 2 'usage' "$bin/mapgis-dump" "$samples/cities.WT" --codepage

# A point file cut inside its attribute table: the features read, the table is
# reported damaged, and nothing is copied.
size=$(stat -c %s "$samples/cities.WT")
cut_file "$samples/cities.WT" $((size - 200)) "$work/cut.WT"
expect 1 'attribute table is damaged (result -9983' "$bin/mapgis-dump" "$work/cut.WT"
expect 0 'point 2: note' "$bin/mapgis-dump" "$samples/cities.WT"
expect 1 'attribute table is damaged' "$bin/mapgis-copy" "$work/cut.WT" "$work/cut-copy.WT"
[ ! -e "$work/cut-copy.WT" ] || fail "a copy of a file with a damaged table was left behind"

# A polygon file cut inside its coordinates: every polygon is unreadable, and
# the dump says so and fails.
cut_file "$samples/landuse.WP" 1000 "$work/cut.WP"
expect 1 'unreadable (result -9983' "$bin/mapgis-dump" "$work/cut.WP"

# A line file whose first line claims more points than the file holds (its
# point count, at byte 10 of line record 1, set to 1000): the copy stops at
# it and leaves no target behind, not even the file that was there before.
cp "$samples/rivers.WL" "$work/long.WL"
printf '\xe8\x03\x00\x00' | dd of="$work/long.WL" bs=1 seek=$((817 + 57 + 10)) conv=notrunc 2>/dev/null
expect 1 'line 0: unreadable' "$bin/mapgis-dump" "$work/long.WL"
cp "$samples/rivers.WL" "$work/old.WL"
expect 1 'feature 0 not copied' "$bin/mapgis-copy" "$work/long.WL" "$work/old.WL"
[ ! -e "$work/old.WL" ] || fail "a failed copy left a target behind"

# A file that is not there: the code's text and the system's reason.
expect 1 "cannot read .*result -9996: the file cannot be opened.*; cannot open '$work/none.WL': No such file or directory" \
  "$bin/mapgis-dump" "$work/none.WL"

# A full disk: the copy says why, and the device it was given stays.
if [ -c /dev/full ]; then
  expect 1 "writing /dev/full failed .*; cannot write '/dev/full': No space left on device" \
    "$bin/mapgis-copy" "$samples/rivers.WL" /dev/full
  [ -c /dev/full ] || fail "a failed copy removed /dev/full"
fi

[ "$failures" -eq 0 ] || exit 1
echo "example hosts: all checks passed"
