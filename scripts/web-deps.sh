#!/usr/bin/env bash
# Installs what the browser build and its tests need, only what is missing: Debian's emscripten (it
# works offline; the build uses none of its ports), Chromium for the test suite (unless called with
# --build-only), and the suite's npm packages. Other engineers' apt runs may hold the lock: it retries.
set -euo pipefail
cd "$(dirname "$0")/.."
PACKAGES=(emscripten)
[ "${1:-}" = "--build-only" ] || PACKAGES+=(chromium)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node and npm may come from elsewhere than Debian (they often do): only their commands are asked for.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "installing: ${missing[*]}"
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    if $SUDO apt-get update -qq >/dev/null 2>&1 &&
       DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
      break
    fi
    if [ "$attempt" = 10 ]; then echo "could not install ${missing[*]} (apt failed ten times)"; exit 1; fi
    sleep 15  # most likely the dpkg lock of someone else's install
  done
fi
if [ "${1:-}" != "--build-only" ] && [ ! -d web/tests/node_modules/playwright-core ]; then
  (cd web/tests && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
