#!/usr/bin/env bash
# Resident memory while the windows open and close many times in one process,
# release build, Qt's offscreen platform: each cycle of windows 1000 times,
# the resident set size every 100 cycles. A leak shows as steady growth.
#   bash bench/memory-cycles.sh [CYCLES]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel "$(nproc)" --target memory_cycles
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
QT_QPA_PLATFORM=offscreen ./build-release/bench/memory_cycles "${1:-1000}"
