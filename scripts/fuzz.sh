#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target at once, one process
# each, for the given time, starting from the seeds in fuzz/corpus and from
# what earlier runs found; then prints, per target, the executions, the
# minutes, the coverage reached and the crashes found (exit status 1 when
# there is one).
#   bash scripts/fuzz.sh [seconds per target, default 600] [target ...]
# Targets are named without their prefix: vector-file aux-files writer gif-blocks.
# New inputs go to build/fuzz-runs/<target>/corpus, crashes to .../crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh fuzz

seconds=${1:-600}
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(vector-file aux-files writer gif-blocks); fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

runs=build/fuzz-runs
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$runs/$t/corpus" "$runs/$t/crashes"
  build/fuzz/fuzz/fuzz-"$t" -dict=fuzz/mapgis.dict -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$runs/$t/crashes/" \
      "$runs/$t/corpus" "fuzz/corpus/$t" > "$runs/$t/log.txt" 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

found=0
printf '%-14s %14s %8s %9s %9s %8s\n' target executions minutes coverage features crashes
for t in "${targets[@]}"; do
  log="$runs/$t/log.txt"
  execs=$(sed -n 's/^stat::number_of_executed_units: //p' "$log" | tail -n 1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  crashes=$(find "$runs/$t/crashes" -type f | wc -l)
  [ "$crashes" -eq 0 ] || found=1
  printf '%-14s %14s %8s %9s %9s %8s\n' "$t" "${execs:--}" "$(( ${secs:-0} / 60 ))" "${cov:--}" "${ft:--}" \
      "$crashes"
done
exit $found
