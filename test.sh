#!/usr/bin/env bash
# Installs what is missing, builds the sanitized debug build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF >/dev/null
cmake --build build/test
cd build/test && ctest --output-on-failure -j"$(nproc)"
