#!/bin/sh
# Files per second of Morvane's batch loop against Debian's xyconv over the
# same 1000 files of a 5000-point scan (DiffracPlus RAW, and ASCII 2theta,I).
#
#   bench/batch_vs_xyconv.sh [build folder, default build-rel]
#
# The benchmark program makes the input files and times the batch loop in
# process; xyconv is timed as whole processes: one process over all files
# (-m), and one process per file.
set -eu
build=${1:-build-rel}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

QM_BENCH_BATCH_DIR="$work/in" "$build/bench/benchmarks" --benchmark_filter='Batch' \
  | grep -E 'Benchmark|BM_Batch'

if ! command -v xyconv > /dev/null; then
  echo "xyconv is not installed: no comparison"
  exit 0
fi

rate() { # files seconds
  awk -v n="$1" -v s="$2" 'BEGIN { printf "%.1f files/s (%.2f s)\n", n / s, s }'
}
seconds() { # command...
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
one_by_one() { # folder
  for f in "$1"/*; do xyconv "$f" "$work/out/one.xy"; done
}

for kind in raw ascii; do
  n=$(ls "$work/in/$kind" | wc -l)
  rm -rf "$work/out"; mkdir -p "$work/out"
  printf 'xyconv %-5s -> xy, one process:      ' "$kind"
  rate "$n" "$(seconds xyconv -m "$work/out" "$work/in/$kind"/*)"
  printf 'xyconv %-5s -> xy, process per file: ' "$kind"
  rate "$n" "$(seconds one_by_one "$work/in/$kind")"
done
