#!/usr/bin/env bash
# Builds the browser version and serves it on this machine: http://localhost:8080/ (PORT=N for another
# port). The folder it serves, build/web/site, is the whole site (see the README).
set -euo pipefail
cd "$(dirname "$0")"
JOBS="${JOBS:-$(nproc)}"
scripts/deps.sh
scripts/web-deps.sh --build-only
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
scripts/quiet.py build build/release "$JOBS" resources
scripts/web-build.sh build/release/res build/web "$JOBS"
echo "site: build/web/site ($(du -sh build/web/site | cut -f1))"
exec node web/serve.js build/web/site "${PORT:-8080}"
