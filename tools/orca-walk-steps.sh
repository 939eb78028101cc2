#!/usr/bin/env bash
# The keystrokes of tools/orca-walk.sh, run by tools/with-orca.sh: a two-span
# beam from the start window to the results list, with refused values on the
# way, a rigidity the table's two decimals hide, a live load, a second load
# added to a span, a span opened again, a negative value and every window's
# title asked for (Insert+KP_Enter). After each stop it prints
# what Orca said, and keeps it in $OUT.
set -euo pipefail

log=$ORCA_LOG
: >"$OUT"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./build/zorvik >"$WORK/zorvik.out" 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

heard=0
count() { grep -ac "SPEECH OUTPUT:" "$log" || true; }
# What Orca said since the last stop, one utterance a line; waits until Orca
# has been quiet for two and a half seconds (at most 20 s).
stop() {
  local quiet=0 last now
  last=$(count)
  for _ in $(seq 40); do
    sleep 0.5
    now=$(count)
    if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0 last=$now; fi
    [ $quiet -ge 5 ] && break
  done
  {
    echo "== $1"
    grep -a "SPEECH OUTPUT:" "$log" | tail -n +$((heard + 1)) |
      sed -E "s/^.*SPEECH OUTPUT: '//; s/'(\\[\\{.*)?[[:space:]]*(\\{.*)?$//" | grep -v '^ *$' | sed 's/^/   /' || true
  } | tee -a "$OUT"
  heard=$(count)
}
# Keys one at a time, as a user presses them.
key() { for k in "$@"; do xdotool key "$k"; sleep 0.7; done; }
typed() { xdotool type --delay 150 "$1"; sleep 0.5; }

xdotool search --sync --name "Zorvik v2002.08.31" >/dev/null
stop "start window opens"
key Insert+KP_Enter
stop "its title"
key Tab Tab
stop "span count"
key ctrl+a
typed 2
stop "typed 2 spans"
key Tab
stop "left end"
key alt+Down
stop "its list opened"
key Down
stop "down the list"
key Return
stop "picked"
key Tab Tab
stop "EI0"
key Tab
stop "round to 下一步>"
key space
xdotool search --sync --name "输入参数" >/dev/null
stop "span table opens"
key Insert+KP_Enter
stop "its title"
key space
stop "span dialog opens on span 1"
key space
stop "uniform load chosen"
key Tab Tab Tab
stop "load box"
key ctrl+a
typed 10
key Tab
stop "EI box"
key ctrl+a
typed 0
key Tab
stop "EI 0 is refused"
key Return
stop "after the message"
key ctrl+a
typed 0.0004
key Tab
stop "L box"
key ctrl+a
typed 6
key Tab Tab Tab Tab
stop "the load's case, past 取消 and the row of loads"
key Down Down
stop "活载 chosen"
key Tab Tab
stop "round to 确定"
key space
stop "back in the span table"
key Tab
stop "span selector"
key Down
stop "span 2 picked"
key shift+Tab space
stop "span dialog opens on span 2"
key Left space
stop "point load chosen"
key Tab Tab Tab Tab
stop "添加"
key space
stop "a second load added"
key Tab Tab Tab
stop "确定, past 删除 and 工况"
key space
stop "span 2 stored, with two loads"
key Tab
key ctrl+a
typed 9
key shift+Tab space
stop "span 9, which does not exist"
key Return
stop "back on the selector"
key ctrl+a
typed 2
key shift+Tab space
stop "span 2 opens on its point load"
key Tab Tab Tab
stop "取消"
key space
stop "cancelled"
key Tab Tab Tab Tab Tab
stop "into the span column, on span 2, the selector's span"
key Down
stop "span 2's second load"
key Tab
stop "into the EI column"
key Up Up
stop "up to span 1"
key shift+Tab shift+Tab shift+Tab shift+Tab
stop "预览"
key space
stop "preview opens"
key Tab
stop "preview's list"
key Down
stop "next span"
key shift+Tab space
stop "preview closed"
key Tab Tab
stop "计算"
key space
stop "moment diagram opens"
key Insert+KP_Enter
stop "its title"
key Tab Tab
stop "diagram's list"
key Down Down
stop "two values on"
key shift+Tab shift+Tab
stop "显示结果"
key space
stop "results list opens"
key Insert+KP_Enter
stop "its title"
key Tab Tab Tab
stop "into the results list"
key Down
stop "node 2"
key End
stop "the last row"
key Up Up Up
stop "span 2's envelope of shears, negative values among them"
key shift+Tab shift+Tab space
stop "退 出"
