#!/usr/bin/env bash
# Starts the built program: in a window when there is a display, otherwise headless with screenshots,
# a line per scene as it plays, and a contact sheet of one picture per scene at the end.
set -euo pipefail
build="$1"; shift
bin="$build/velmora"
[ -x "$bin" ] || bin="$build/engine-demo"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shots="$build/shots"
rm -rf "$shots"
mkdir -p "$shots"
echo "no display: the game plays itself headless (about two minutes)"
"$bin" --headless --autoplay --progress --shots "$shots" "$@"

# One picture per scene: the last one of each scene's first visit (pictures are "NNN-Scene.png", levels
# "NNN-Scene-CODE.png"); the loading interlude is left out.
sheet="$build/shots-sheet.png"
picks=()
declare -A seen=()
prev="" last="" take=0
for f in "$shots"/[0-9]*.png; do
  [ -e "$f" ] || continue
  name="$(basename "$f" .png)"; name="${name#*-}"
  if [ "$name" != "$prev" ]; then
    if ((take)) && [ -n "$last" ]; then picks+=("$last"); fi
    prev="$name" last="" take=0
    if [ "$name" != Loading ] && [ -z "${seen[$name]:-}" ]; then take=1; seen[$name]=1; fi
  fi
  if ((take)); then last="$f"; fi
done
if ((take)) && [ -n "$last" ]; then picks+=("$last"); fi
tool="$build/tools/contact_sheet_tool"
if [ -x "$tool" ] && ((${#picks[@]})); then
  "$tool" "$sheet" --cell 300 --columns 4 "${picks[@]}" >/dev/null
  echo "screenshots: $shots   contact sheet (one picture per scene): $sheet"
else
  echo "screenshots: $shots"
fi
