#!/bin/sh
# A smoke run of the benchmark chain on tiny datasets: make-datasets writes a
# MapGIS file, a Shapefile and a GeoPackage of each kind, and terralith-bench
# runs every benchmark once over them. Fails when a program fails or a
# benchmark reports an error; says nothing about speed.
#
#   smoke.sh MAKE_DATASETS TERRALITH_BENCH WORK_DIR
set -eu
make_datasets=$1
terralith_bench=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir"
"$make_datasets" "$dir" polygons 300 >/dev/null
"$make_datasets" "$dir" points 500 >/dev/null
"$make_datasets" "$dir" lines 200 >/dev/null
TERRALITH_BENCH_DATA="$dir" "$terralith_bench" --benchmark_min_time=0 >"$dir/out.txt" 2>&1 || {
  cat "$dir/out.txt"
  exit 1
}
if grep -q "ERROR OCCURRED" "$dir/out.txt"; then
  cat "$dir/out.txt"
  exit 1
fi
# 3 datasets x 10 benchmarks each
count=$(grep -c "/real_time" "$dir/out.txt")
[ "$count" -eq 30 ] || { cat "$dir/out.txt"; echo "smoke: $count benchmarks ran, not 30"; exit 1; }
rm -rf "$dir"
