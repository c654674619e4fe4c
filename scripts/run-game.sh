#!/usr/bin/env bash
# Starts the built program: in a window when there is a display, otherwise headless with screenshots.
set -euo pipefail
build="$1"; shift
bin="$build/velmora"
[ -x "$bin" ] || bin="$build/engine-demo"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
shots="$build/shots"
mkdir -p "$shots"
echo "no display: running headless, screenshots go to $shots"
"$bin" --headless --autoplay --shots "$shots" "$@"
echo "screenshots: $shots"
