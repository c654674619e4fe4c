#!/usr/bin/env bash
# Installs what is missing, builds the sanitized debug build and runs every test. The output is a progress
# line and a summary (with the reason of every skipped test); only failures print their whole log.
# Then, where clang with libFuzzer is installed, the fuzz build (build/fuzz: the engine and the fuzz
# targets of tests/fuzz) and the short fuzz runs.
# JOBS=N limits the build and the test run to N parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"
JOBS="${JOBS:-$(nproc)}"
scripts/deps.sh
# The browser suite's tools (emscripten, Chromium, npm packages); without them that one test skips.
scripts/web-deps.sh || echo "the browser suite's tools could not all be installed: web_phone will skip"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF >/dev/null
scripts/quiet.py build build/test "$JOBS"
status=0
scripts/quiet.py test build/test "$JOBS" || status=$?

# Whether clang can link a libFuzzer program here (clang and libclang-rt-14-dev).
has_libfuzzer() {
  command -v clang++ >/dev/null || return 1
  local dir
  dir=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$dir/probe.cpp"
  clang++ -fsanitize=fuzzer,address "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1
  local ok=$?
  rm -rf "$dir"
  return $ok
}

if has_libfuzzer; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON >/dev/null
  scripts/quiet.py build build/fuzz "$JOBS" || exit $?
  scripts/quiet.py test build/fuzz "$JOBS" || status=$?
else
  echo "fuzz: skipped (no clang++ that links libFuzzer; scripts/deps.sh installs clang and libclang-rt-14-dev)"
fi
exit $status
