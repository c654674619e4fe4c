#!/usr/bin/env bash
# Installs what is missing, builds and plays. With no display it runs headless and says where its
# screenshots are. Extra arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release --target velmora resources
exec scripts/run-game.sh build/release "$@"
