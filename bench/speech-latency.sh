#!/usr/bin/env bash
# With the Orca screen reader running: the time from the key that presses
# "计算" in the span table to Orca's first words of the moment diagram, and
# from the key that presses "显示结果" in the diagram to its first words of
# the results window, for 3 and 1000 spans:
#   bash bench/speech-latency.sh [RUNS]
# The keys are pressed as a user does, each marked with the time of day; Orca's
# debug log stamps what it says. Prints every run and the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

bash scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target compute_latency

bash tools/with-orca.sh bash -c '
  mark() { echo "mark $1 $(date +%H:%M:%S.%6N)" >>"$marks"; }
  for spans in 3 1000; do
    marks=$WORK/marks-$spans.txt out=$WORK/program-$spans.txt
    : >"$marks"
    ZORVIK_SPEECH_MARKS=1 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
      ./build/bench/compute_latency "$spans" "$1" 4000 >"$out" 2>&1 &
    program=$!
    for run in $(seq "$1"); do
      for _ in $(seq 600); do [ "$(grep -c ready "$out")" -ge "$run" ] && break; sleep 0.1; done
      sleep 3 # the reader reads the table
      mark 计算; xdotool key space
      sleep 4
      mark 显示结果; xdotool key space
      sleep 5
    done
    wait $program || true
    python3 bench/speech-latency.py "$ORCA_LOG" "$marks" "$spans"
  done
' _ "$runs"
