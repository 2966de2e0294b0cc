#!/bin/bash
# Files per second of Morvane's batch loop against Debian's xyconv (one
# process over all files) on the same real-format files on disk, side by side
# in one run: both convert the same copies of a real DiffracPlus RAW scan to
# text, in turns, several times; the medians give the ratio, printed last.
#
#   bench/batch_vs_xyconv.sh [build folder] [runs] [files]
#
# Defaults: build-rel, 5 runs, 1000 files. The files are copies of the sample
# diffracplus-raw/Cu3Au-1.raw from QM_SAMPLES_DIR (default: the samples folder
# beside the project); without it, of a 5000-point scan the benchmark program
# writes. The work folder is made under QM_BENCH_WORK (default: the temporary
# folder), so that it lies on the disk to be measured.
#
# Morvane's time is the batch loop in process, from its first read to its
# final flush (when it is done, its outputs are on the disk); xyconv's is its
# whole process, which never waits for the disk. Before every timed run the
# output folder is emptied and the disk synced, so that neither pays for the
# other's writes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-rel}
runs=${2:-5}
files=${3:-1000}
bench="$build/bench/benchmarks"
[ -x "$bench" ] || { echo "no benchmark program at $bench"; exit 1; }
command -v xyconv > /dev/null || { echo "xyconv is not installed: no comparison"; exit 1; }

work=$(mktemp -d "${QM_BENCH_WORK:-${TMPDIR:-/tmp}}/morvane-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/in" "$work/out"

samples=${QM_SAMPLES_DIR:-$here/../../shared/samples}
sample="$samples/diffracplus-raw/Cu3Au-1.raw"
if [ -f "$sample" ]; then
  for i in $(seq -w 1 "$files"); do cp "$sample" "$work/in/scan$i.raw"; done
  echo "inputs: $files copies of $(basename "$sample") ($(stat -c %s "$sample") bytes)"
else
  QM_BENCH_BATCH_DIR="$work/made" "$bench" --benchmark_filter='BM_BatchRawToAscii' > /dev/null
  ls "$work/made/raw" | head -n "$files" | while read -r f; do cp "$work/made/raw/$f" "$work/in/"; done
  rm -rf "$work/made"
  echo "inputs: $files DiffracPlus RAW files of a 5000-point scan (no sample at $sample)"
fi
xyconv -g "$work/in/$(ls "$work/in" | head -n 1)" | head -n 1
echo "work folder: $work ($(df -T "$work" | awk 'NR == 2 { print $2 " on " $1 }'))"

fresh_output() {
  rm -rf "$work/out"
  mkdir "$work/out"
  sync
}
check_output() { # name
  local n
  n=$(find "$work/out" -type f | wc -l)
  [ "$n" -eq "$files" ] || { echo "$1 wrote $n files of $files"; exit 1; }
}
morvane_run() { # prints seconds
  local ms
  ms=$(QM_BENCH_BATCH_INPUTS="$work/in" QM_BENCH_BATCH_OUTPUT="$work/out" \
       "$bench" --benchmark_filter='^BM_BatchFolder' --benchmark_format=json 2> /dev/null \
       | jq -r '.benchmarks[] | select(.name | startswith("BM_BatchFolder")) | .real_time')
  check_output Morvane
  awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }'
}
xyconv_run() { # prints seconds
  local start end
  start=$(date +%s.%N)
  xyconv -m "$work/out" "$work/in"/* > /dev/null
  end=$(date +%s.%N)
  check_output xyconv
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

morvane_times=()
xyconv_times=()
for r in $(seq 1 "$runs"); do
  # Turns alternate, so that a drift of the machine's load falls on both.
  if [ $((r % 2)) -eq 1 ]; then
    fresh_output; m=$(morvane_run)
    fresh_output; x=$(xyconv_run)
  else
    fresh_output; x=$(xyconv_run)
    fresh_output; m=$(morvane_run)
  fi
  morvane_times+=("$m")
  xyconv_times+=("$x")
  printf 'run %d: Morvane %s s, xyconv %s s, ratio %.2f\n' "$r" "$m" "$x" "$(awk -v m="$m" -v x="$x" 'BEGIN { print x / m }')"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { printf '%s\n' "$@" | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s to %s", lo, hi }'; }
mm=$(median "${morvane_times[@]}")
mx=$(median "${xyconv_times[@]}")
awk -v n="$files" -v s="$mm" -v sp="$(spread "${morvane_times[@]}")" \
  'BEGIN { printf "Morvane batch, RAW -> ASCII: median %.3f s (%s s), %.0f files/s\n", s, sp, n / s }'
awk -v n="$files" -v s="$mx" -v sp="$(spread "${xyconv_times[@]}")" \
  'BEGIN { printf "xyconv -m,     RAW -> xy:    median %.3f s (%s s), %.0f files/s\n", s, sp, n / s }'
awk -v m="$mm" -v x="$mx" 'BEGIN { printf "ratio (Morvane files/s over xyconv files/s): %.2f\n", x / m }'
