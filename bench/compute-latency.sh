#!/usr/bin/env bash
# "计算" to the painted moment diagram at 1000 spans, under Xvfb, with Qt's
# accessibility bridge on (as with a screen reader running: an AT-SPI bus,
# a listener for the events a reader hears, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
# and off.
#   bash bench/compute-latency.sh [SPANS [RUNS]]
# With the bridge on, the listener reads every object of the span table when
# it appears, as a reader reviewing it does, and "计算" is pressed once it has
# (up to a minute). Then the same with the Orca screen reader itself running.
set -euo pipefail
cd "$(dirname "$0")/.."
spans=${1:-1000} runs=${2:-5}

bash scripts/bootstrap.sh python3-pyatspi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target compute_latency

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" dbus-run-session -- bash -c '
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  export ZORVIK_READER_DONE=$XDG_RUNTIME_DIR/reader-done
  /usr/bin/python3 bench/atspi-listener.py & listener=$!
  sleep 2
  echo "bridge on:"
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./build/bench/compute_latency "$1" "$2" 60000
  kill $listener; wait $listener || true
  echo "bridge off:"
  unset ZORVIK_READER_DONE
  QT_QPA_PLATFORM=xcb ./build/bench/compute_latency "$1" "$2"
' _ "$spans" "$runs"

echo "with Orca:"
bash tools/with-orca.sh bash -c 'QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  ./build/bench/compute_latency "$1" "$2" 3000' _ "$spans" "$runs"
