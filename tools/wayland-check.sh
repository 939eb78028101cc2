#!/usr/bin/env bash
# Zorvik in a Wayland session, under weston's headless backend:
#   bash tools/wayland-check.sh
# 1. With XWayland: started with nothing chosen, the program runs through the
#    X server, where windows keep their places; prints the start window's
#    place and size as the X server has them.
# 2. Wayland only: the program runs natively. Buttons are pressed through the
#    accessibility bus (weston's headless backend takes no input): the span
#    table opens, 计算 with the span undefined brings a message box, 定义 the
#    span dialog. The Wayland protocol log must show both parented to the
#    span table (xdg_toplevel set_parent), which is how a compositor knows to
#    put them over it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh weston qt6-wayland xwayland python3-pyatspi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target zorvik

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

wait_for() { # seconds, command...
  local tries=$(($1 * 10))
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

echo "== Wayland with XWayland"
weston --backend=headless-backend.so --socket=wl-zorvik --xwayland \
  --width=1024 --height=768 --log="$work/weston-x.log" &
weston_pid=$!
wait_for 10 grep -q "xserver listening on display" "$work/weston-x.log"
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston-x.log" | head -1)
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wl-zorvik DISPLAY="$display" build/zorvik &
zorvik_pid=$!
if ! wait_for 20 env DISPLAY="$display" xdotool search --onlyvisible --name "^Zorvik v2002.08.31$"; then
  echo "FAIL: the start window is not on the X server $display" >&2
  exit 1
fi
window=$(DISPLAY="$display" xdotool search --onlyvisible --name "^Zorvik v2002.08.31$" | head -1)
DISPLAY="$display" xwininfo -id "$window" | grep -E "Absolute|Width|Height"
echo "ok: through XWayland ($display)"
kill "$zorvik_pid" "$weston_pid"
wait "$zorvik_pid" "$weston_pid" 2>/dev/null || true

echo "== Wayland only"
weston --backend=headless-backend.so --socket=wl-zorvik \
  --width=1024 --height=768 --log="$work/weston.log" &
weston_pid=$!
wait_for 10 test -S "$XDG_RUNTIME_DIR/wl-zorvik"
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wl-zorvik WAYLAND_DEBUG=client \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/zorvik 2>"$1/protocol.log" &
  zorvik=$!
  press() { # button name: pressed in the background, since a click that
    # opens a modal window answers only when it closes
    /usr/bin/python3 tools/atspi-press.py "$1" &
    sleep 2
  }
  press "下一步>" # the span table
  press "计算"    # "第 1跨未定义!" over the span table
  press "确定"    # closes it
  press "定义"    # the span dialog over the span table
  kill $zorvik
' _ "$work"
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true

toplevels() { # title: the xdg_toplevel ids that took it, in order
  sed -n "s/.*-> \(xdg_toplevel@[0-9]*\)\.set_title(\"$1\").*/\1/p" "$work/protocol.log"
}
grep -E "set_title|set_parent" "$work/protocol.log" | sed 's/^\[[0-9. ]*\] *//'
table=$(toplevels "输入参数" | head -1)
[ -n "$table" ] || { echo "FAIL: the span table never opened natively" >&2; exit 1; }
for title in "错误" "输入参数"; do
  for id in $(toplevels "$title"); do
    [ "$id" = "$table" ] && continue
    if ! grep -q -- "-> $id\.set_parent($table)" "$work/protocol.log"; then
      echo "FAIL: $title ($id) is not parented to the span table" >&2
      exit 1
    fi
    echo "ok: $title stands over the span table"
    found=1
  done
done
[ -n "${found:-}" ] || { echo "FAIL: no message box or span dialog opened" >&2; exit 1; }
