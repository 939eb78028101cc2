#!/usr/bin/env bash
# Walks the road of one computation by keyboard, with the Orca screen reader
# listening, and prints what Orca said at each stop:
#   bash tools/orca-walk.sh [SPEECH_FILE]
# The stops and what Orca said at each are kept in SPEECH_FILE,
# build/orca-walk.txt by default. Takes about three minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/orca-walk.txt}")

bash scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target zorvik
OUT=$out bash tools/with-orca.sh bash tools/orca-walk-steps.sh
