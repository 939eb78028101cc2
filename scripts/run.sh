#!/usr/bin/env bash
# Installs what is missing, builds and starts Zorvik.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target zorvik
exec ./build/zorvik
