#!/usr/bin/env bash
# Runs the bunnies load on our engine and on LOVE side by side under the same renderer (Mesa's software
# renderer in an Xvfb window) and prints both lines and the ratio. Usage: bench/compare-love.sh BUILD [N...]
set -euo pipefail
build="${1:-build/release}"; shift || true
counts=("$@"); [ ${#counts[@]} -gt 0 ] || counts=(1000 5000 10000)
here="$(cd "$(dirname "$0")" && pwd)"
command -v love >/dev/null || { echo "LOVE is not installed (apt-get install love)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (apt-get install xvfb xauth)"; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=1 vblank_mode=0
for n in "${counts[@]}"; do
  ours=$(xvfb-run -a -s "-screen 0 1280x1100x24" "$build/bench/bunnies" "$n" | grep '^bunnies')
  theirs=$(xvfb-run -a -s "-screen 0 1280x1100x24" love "$here/love-bunnies" "$n" 2>/dev/null | grep '^love-bunnies')
  echo "$ours"
  echo "$theirs"
  a=$(sed -E 's/.*fps=([0-9.]+).*/\1/' <<<"$ours"); b=$(sed -E 's/.*fps=([0-9.]+).*/\1/' <<<"$theirs")
  awk -v a="$a" -v b="$b" -v n="$n" 'BEGIN { printf "N=%d ratio ours/love = %.2f\n", n, a / b }'
done
