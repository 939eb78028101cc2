#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# the tests, then the same tests built by clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, then every fuzz target for a minute, then the
# Windows build (Qt for Windows is built on the first run and cached) and its
# test under Wine. ZORVIK_SKIP_WINDOWS=1 leaves the Windows part out.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_WERROR=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --timeout 300

# A sanitizer report ends the test that made it, with an error. The package
# checks are left to the build above: a sanitized package is no product.
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVIK_SANITIZE=ON -DZORVIK_WERROR=ON
cmake --build build-asan --parallel "$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --timeout 900 --label-exclude package

bash fuzz/run.sh 60

if [ "${ZORVIK_SKIP_WINDOWS:-0}" != 1 ]; then
  bash scripts/windows.sh
  bash scripts/windows-test.sh
fi
