#!/usr/bin/env bash
# Installs what is missing, builds the sanitized debug build and runs every test. The output is a progress
# line and a summary (with the reason of every skipped test); only failures print their whole log.
# JOBS=N limits the build and the test run to N parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"
JOBS="${JOBS:-$(nproc)}"
scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF >/dev/null
scripts/quiet.py build build/test "$JOBS"
scripts/quiet.py test build/test "$JOBS"
