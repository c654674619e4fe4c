#!/usr/bin/env bash
# The loudness of built sounds, one line each, to compare them by ear's measure and by sox's:
#
#   loudness_report.sh SOUNDLEVEL FILE.mp3...     e.g. build/release/tools/soundlevel build/release/res/Sounds/*.mp3
#
# columns: momentary (loudest 400 ms) and integrated LUFS and sample peak dBFS from soundlevel; sox's plain
# RMS over the whole file (unweighted, so a long quiet tail or a rumble moves it); length in seconds; bytes.
set -euo pipefail
if (($# < 2)); then
  echo "usage: loudness_report.sh SOUNDLEVEL FILE..." >&2
  exit 2
fi
meter=$1
shift
printf '%-28s %9s %10s %7s %8s %7s %8s\n' sound momentary integrated peak rms seconds bytes
for f in "$@"; do
  if ! channels=$(soxi -c "$f" 2>/dev/null); then
    echo "loudness_report: $f: not a sound sox can read" >&2
    continue
  fi
  read -r momentary integrated peak < <(sox "$f" -t f32 - 2>/dev/null | "$meter" -c "$channels")
  rms=$(sox "$f" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
  printf '%-28s %9s %10s %7s %8s %7.2f %8s\n' "$(basename "$f")" "$momentary" "$integrated" "$peak" "$rms" \
    "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
