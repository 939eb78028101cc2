#!/usr/bin/env bash
# Installs what is missing and builds Zorvik, its tests and tools, without
# starting anything: no display is needed. The program is build/zorvik.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
