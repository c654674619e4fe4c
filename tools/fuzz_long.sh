#!/usr/bin/env bash
# The long fuzz run: every target of build/fuzz for SECONDS (default 600) each, PARALLEL (default 4) at a
# time, one process each, from its seeds in tests/fuzz/corpus/<target>. Working corpora, logs and failing
# inputs go to OUT (default /tmp/velmora-fuzz). Prints one line per target: executions, coverage, peak
# memory and what it found (files in OUT/<target>/artifacts/).
#
#     tools/fuzz_long.sh [SECONDS] [PARALLEL] [OUT] [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-600}"
PARALLEL="${2:-4}"
OUT="${3:-/tmp/velmora-fuzz}"
shift $(( $# < 3 ? $# : 3 ))
TARGETS=("$@")
if ((${#TARGETS[@]} == 0)); then
  TARGETS=(particle_plist skeleton_json atlas picture replay font edit_box)
fi
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"

run_one() {
  local t=$1 dir="$OUT/$1"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  build/fuzz/fuzz_"$t" -max_total_time="$SECONDS_EACH" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" "$dir/corpus" "tests/fuzz/corpus/$t" >"$dir/log" 2>&1
  echo "$?" >"$dir/status"
}

running=0
for t in "${TARGETS[@]}"; do
  if [ ! -x "build/fuzz/fuzz_$t" ]; then
    echo "$t: build/fuzz/fuzz_$t is missing (see tests/fuzz/README.md)"
    continue
  fi
  run_one "$t" &
  running=$((running + 1))
  if ((running >= PARALLEL)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

for t in "${TARGETS[@]}"; do
  dir="$OUT/$t"
  [ -f "$dir/log" ] || continue
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" | tail -1 | grep -o '[0-9]*$')
  rss=$(grep -o 'stat::peak_rss_mb: [0-9]*' "$dir/log" | tail -1 | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$dir/log" | tail -1)
  found=$(find "$dir/artifacts" -type f | wc -l)
  echo "$t: exit $(cat "$dir/status") executions ${execs:-?} ${cov:-} peak ${rss:-?} MB findings $found"
  find "$dir/artifacts" -type f -printf '    %p\n'
done
