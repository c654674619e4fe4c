#!/usr/bin/env bash
# Builds the browser version: scripts/web-build.sh RESOURCE_TREE BUILD_DIR JOBS. The site is
# BUILD_DIR/site (index.html, velmora.js, velmora.wasm, velmora.data).
set -euo pipefail
cd "$(dirname "$0")/.."
RES="$1" OUT="$2" JOBS="$3"
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its node modules here
emcmake cmake -S . -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_WEB_RESOURCES="$(realpath "$RES")" >/dev/null
scripts/quiet.py build "$OUT" "$JOBS"
