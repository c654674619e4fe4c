#!/usr/bin/env bash
# Runs the bunnies load on our engine and on LOVE side by side under the same software renderer and prints
# the ratio ours/LOVE of frames per second with its min/median/max over three interleaved rounds.
#   bench/compare-love.sh [BUILD] [--rounds R] [--modes "headless window"]
# Loads: 32 px sprites (bound by fill) at 10k and 50k, 2 px sprites (bound by the CPU) at 10k, 50k, 100k.
# Headless: ours with --headless, LOVE on SDL's offscreen driver (both EGL); window: both in Xvfb (GLX).
# Every line of both engines is printed too, with the lit-pixel count of its last frame (0 would mean the
# frames were not drawn, and the figures mean nothing).
set -euo pipefail
build="build/release"; rounds=3; modes="headless window"
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --modes) modes="$2"; shift 2 ;;
    *) build="$1"; shift ;;
  esac
done
here="$(cd "$(dirname "$0")" && pwd)"
command -v love >/dev/null || { echo "LOVE is not installed (apt-get install love)"; exit 1; }
[ -x "$build/bench/bunnies" ] || { echo "no $build/bench/bunnies (cmake --build $build --target bunnies)"; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=1 vblank_mode=0
loads=("32 10000" "32 50000" "2 10000" "2 50000" "2 100000")

fps() { sed -nE 's/.*fps=([0-9.]+).*/\1/p' <<<"$1"; }
lit() { sed -nE 's/.*lit=([0-9]+).*/\1/p' <<<"$1"; }
run_ours() {  # mode px n
  if [ "$1" = headless ]; then "$build/bench/bunnies" --headless --px "$2" "$3"
  else xvfb-run -a -s "-screen 0 1280x1100x24" "$build/bench/bunnies" --px "$2" "$3"; fi | grep '^bunnies' || true
}
run_love() {
  if [ "$1" = headless ]; then SDL_VIDEODRIVER=offscreen love "$here/love-bunnies" "$3" "$2"
  else xvfb-run -a -s "-screen 0 1280x1100x24" love "$here/love-bunnies" "$3" "$2"; fi 2>/dev/null | grep '^love-bunnies' || true
}

declare -A ratios
for ((r = 1; r <= rounds; ++r)); do
  for mode in $modes; do
    for load in "${loads[@]}"; do
      read -r px n <<<"$load"
      ours=$(run_ours "$mode" "$px" "$n"); theirs=$(run_love "$mode" "$px" "$n")
      echo "round $r $mode: $ours | $theirs"
      a=$(fps "$ours"); b=$(fps "$theirs")
      if [ -z "$a" ] || [ -z "$b" ] || [ "$(lit "$ours")" = 0 ] || [ "$(lit "$theirs")" = 0 ]; then
        echo "  (no figure: a run failed or drew nothing)"; continue
      fi
      ratios["$mode $px $n"]+="$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f ", a / b }')"
    done
  done
done
echo
printf '%-9s %4s %7s   %s\n' mode px N "ours/LOVE min median max"
for mode in $modes; do
  for load in "${loads[@]}"; do
    read -r px n <<<"$load"
    vals="${ratios["$mode $px $n"]:-}"
    [ -n "$vals" ] || { printf '%-9s %4s %7s   -\n' "$mode" "$px" "$n"; continue; }
    tr ' ' '\n' <<<"$vals" | grep . | sort -n | awk -v m="$mode" -v p="$px" -v n="$n" \
      '{ v[NR] = $1 } END { printf "%-9s %4s %7s   %.2f %.2f %.2f\n", m, p, n, v[1], v[int((NR + 1) / 2)], v[NR] }'
  done
done
