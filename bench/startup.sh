#!/usr/bin/env bash
# Start-up time: from exec to the start window viewable, under Xvfb with
# openbox, against a bare Qt window of the same size, run alternately.
#   bash bench/startup.sh [RUNS]
# prints both medians and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

bash scripts/bootstrap.sh python3-xlib
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel "$(nproc)" --target zorvik bare_window

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
  openbox >/dev/null 2>&1 &
  sleep 1
  export QT_QPA_PLATFORM=xcb
  # Once each, unmeasured: the first start reads everything from disk.
  /usr/bin/python3 bench/window-viewable.py ./build-release/zorvik >/dev/null
  /usr/bin/python3 bench/window-viewable.py ./build-release/bench/bare_window >/dev/null
  for i in $(seq "$1"); do
    echo "zorvik $(/usr/bin/python3 bench/window-viewable.py ./build-release/zorvik)"
    echo "bare $(/usr/bin/python3 bench/window-viewable.py ./build-release/bench/bare_window)"
  done' _ "$runs" | tee "$XDG_RUNTIME_DIR/startup.txt"

median() { grep "^$1 " "$XDG_RUNTIME_DIR/startup.txt" | cut -d" " -f2 | sort -n |
  awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }
zorvik=$(median zorvik) bare=$(median bare)
awk -v z="$zorvik" -v b="$bare" \
  'BEGIN { printf "median: zorvik %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", z, b, z / b }'
