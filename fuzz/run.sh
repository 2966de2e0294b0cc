#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build (scripts/fuzz-build.sh) for a
# given time and prints, per target, the coverage at start and reached, the
# corpus size at start and reached, and whether it stopped on a fault.
#
#   fuzz/run.sh [-t seconds] [-j parallel] [-b build-dir] [-m] [target ...]
#
# -t  seconds each target runs (default 60)
# -j  targets run at once (default 3)
# -b  the libFuzzer build folder (default build-fuzz)
# -m  afterwards, add to fuzz/corpus/<name>/ the inputs found that raise its
#     coverage (libFuzzer's merge counting edges only: the fewest inputs that
#     reach every edge the run reached beyond the seed corpus)
# Targets are named without "fuzz_" ("quarnel_icf_parse"); none means all.
#
# Each target grows its own corpus in <build-dir>/fuzz-runs/<name>/corpus
# (the seed corpus in fuzz/corpus/<name>/ is read, never written unless -m);
# its log and any input that made it fail are kept in <build-dir>/fuzz-runs/<name>/.
# Exits non-zero when a target stopped on a fault.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
seconds=60
jobs=3
build="$root/build-fuzz"
merge=0
while getopts "t:j:b:m" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    m) merge=1 ;;
    *) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
# libFuzzer takes a time of 0 as no limit.
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "-t needs a number of seconds above 0" >&2; exit 2; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$build"/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] && targets+=("$(basename "$f" | sed 's/^fuzz_//')")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz: build them first (scripts/fuzz-build.sh)" >&2
  exit 2
fi

runs="$build/fuzz-runs"
mkdir -p "$runs"

run_one() {
  local name=$1 exe="$build/fuzz/fuzz_$1" dir="$runs/$1"
  if [ ! -x "$exe" ]; then echo "no such target: $exe" >"$runs/$name.missing"; return; fi
  rm -rf "$dir/crash-"* "$dir/leak-"* "$dir/timeout-"* "$dir/oom-"* "$dir/slow-unit-"*
  mkdir -p "$dir/corpus"
  local t0
  t0=$(date +%s)
  # The seed corpus comes second: libFuzzer writes what it finds into the
  # first folder only.
  "$exe" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/" \
    "$dir/corpus" "$here/corpus/$name" >"$dir/log" 2>&1
  echo $? >"$dir/status"
  echo $(($(date +%s) - t0)) >"$dir/seconds"
  if [ "$merge" -eq 1 ] && [ "$(cat "$dir/status")" -eq 0 ]; then
    local fresh="$dir/merged"
    rm -rf "$fresh"
    cp -r "$here/corpus/$name" "$fresh"
    "$exe" -merge=1 -use_counters=0 "$fresh" "$dir/corpus" >"$dir/merge.log" 2>&1
    local added=0 base
    for f in "$fresh"/*; do
      base=$(basename "$f")
      if [ ! -e "$here/corpus/$name/$base" ]; then
        cp "$f" "$here/corpus/$name/found_${base:0:12}"
        added=$((added + 1))
      fi
    done
    echo "$added" >"$dir/added"
    rm -rf "$fresh"
  fi
}

running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

# Coverage and corpus figures are read from libFuzzer's status lines:
# "#N INITED cov: C ft: F corp: K/S ..." at start, the last such line at the end.
field() { sed -n "s/.* $1: \([0-9]*\).*/\1/p"; }
faults=0
printf '%-26s %8s %8s %8s %8s %6s  %s\n' target cov0 cov corp0 corp min result
for name in "${targets[@]}"; do
  dir="$runs/$name"
  if [ -e "$runs/$name.missing" ]; then
    cat "$runs/$name.missing"; rm -f "$runs/$name.missing"; faults=1; continue
  fi
  start=$(grep -m1 'INITED' "$dir/log")
  last=$(grep -E '^#[0-9]+' "$dir/log" | grep ' cov: ' | tail -1)
  cov0=$(echo "$start" | field cov)
  cov=$(echo "$last" | field cov)
  corp0=$(echo "$start" | sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p')
  corp=$(echo "$last" | sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p')
  minutes=$(awk "BEGIN { printf \"%.1f\", $(cat "$dir/seconds") / 60 }")
  if [ "$(cat "$dir/status")" -eq 0 ]; then
    result=clean
  else
    faults=1
    artifact=$(ls "$dir" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' | head -1)
    summary=$(grep -m1 -E 'SUMMARY|ERROR: libFuzzer' "$dir/log" | cut -c1-100)
    result="FAULT: ${summary:-exit $(cat "$dir/status")} ${artifact:+($dir/$artifact)}"
  fi
  printf '%-26s %8s %8s %8s %8s %6s  %s\n' "$name" "${cov0:-?}" "${cov:-?}" "${corp0:-?}" "${corp:-?}" \
    "$minutes" "$result"
  if [ "$merge" -eq 1 ] && [ -e "$dir/added" ]; then
    echo "  $(cat "$dir/added") inputs added to fuzz/corpus/$name/ ($(grep -o '[0-9]* new coverage edges' "$dir/merge.log"))"
    rm -f "$dir/added"
  fi
done
exit $faults
