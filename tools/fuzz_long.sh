#!/usr/bin/env bash
# The long fuzz run: every target of build/fuzz for SECONDS (default 600) each, PARALLEL (default 4) at a
# time, one fuzzing process each, from its seeds in tests/fuzz/corpus/<target> (and its dictionary in
# tests/fuzz/dict/). libFuzzer's fork mode with one worker keeps fuzzing after a crash, a timeout or an
# out-of-memory, so a run lasts its whole time and collects every finding. Working corpora, logs and
# failing inputs go to OUT (default /tmp/velmora-fuzz). Prints one line per target: executions,
# coverage, crashes / timeouts / out-of-memory, and the failing inputs (OUT/<target>/artifacts/).
#
#     tools/fuzz_long.sh [SECONDS] [PARALLEL] [OUT] [TARGET...]
#
# FUZZ_BIN=DIR takes the programs from DIR instead of build/fuzz (a copy, to go on building while a long
# run is going: fork mode starts the program afresh for every job).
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
BIN="${FUZZ_BIN:-build/fuzz}"

run_one() {
  local t=$1 dir="$OUT/$1"
  local dict=()
  [ -f "tests/fuzz/dict/$t.dict" ] && dict=(-dict="tests/fuzz/dict/$t.dict")
  mkdir -p "$dir/corpus" "$dir/artifacts"
  "$BIN/fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$SECONDS_EACH" -timeout=30 -rss_limit_mb=2048 "${dict[@]}" \
    -artifact_prefix="$dir/artifacts/" "$dir/corpus" "tests/fuzz/corpus/$t" >"$dir/log" 2>&1
  echo "$?" >"$dir/status"
}

running=0
for t in "${TARGETS[@]}"; do
  if [ ! -x "$BIN/fuzz_$t" ]; then
    echo "$t: $BIN/fuzz_$t is missing (see tests/fuzz/README.md)"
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
  # The fork mode's progress lines: "#EXECS: cov: C ft: F corp: N exec/s E oom/timeout/crash: O/T/C time: S ..."
  last=$(grep -E '^#[0-9]+: cov:' "$dir/log" | tail -1)
  execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' <<<"$last")
  failures=$(grep -oE 'oom/timeout/crash: [0-9/]+' <<<"$last")
  time=$(grep -oE 'time: [0-9]+s' <<<"$last")
  echo "$t: exit $(cat "$dir/status") executions ${execs:-?} ${cov:-} ${failures:-} ${time:-}"
  find "$dir/artifacts" -type f -printf '    %p\n'
done
