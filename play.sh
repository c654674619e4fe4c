#!/usr/bin/env bash
# Installs what is missing, builds and plays. With no display it plays itself headless, prints a line per
# scene and says where its screenshots and their contact sheet are. Extra arguments go to the program
# (see --help). JOBS=N limits the build to N parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"
JOBS="${JOBS:-$(nproc)}"
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
scripts/quiet.py build build/release "$JOBS" velmora resources contact_sheet_tool
exec scripts/run-game.sh build/release "$@"
