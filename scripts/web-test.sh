#!/usr/bin/env bash
# The browser suite as one test: builds the site from RESOURCE_TREE into BUILD_DIR and plays it in
# Chromium (web/tests). scripts/web-test.sh RESOURCE_TREE BUILD_DIR. Exit 77 (a skip, with the reason on
# the line after "Skipped") where the tools are missing or Chromium cannot start.
set -uo pipefail
cd "$(dirname "$0")/.."
RES="$1" OUT="$2"
skip() { printf 'web: Skipped\n%s\n' "$1"; exit 77; }
command -v em++ >/dev/null || skip "no emscripten (scripts/web-deps.sh installs it)"
[ -d web/tests/node_modules/playwright-core ] || skip "no playwright-core in web/tests (scripts/web-deps.sh installs it)"
[ -x /usr/bin/chromium ] || skip "no Chromium at /usr/bin/chromium (scripts/web-deps.sh installs it)"
if ! why=$(timeout 60 /usr/bin/chromium --headless --no-sandbox --disable-gpu --dump-dom about:blank 2>&1 >/dev/null); then
  skip "Chromium cannot start: $(printf '%s' "$why" | grep -v '^\s*$' | tail -1)"
fi
scripts/web-build.sh "$RES" "$OUT" 2 || exit 1
export VELMORA_WEB_SITE="$OUT/site" VELMORA_WEB_SHOTS="$OUT/shots"
node --test --test-reporter=spec web/tests/
