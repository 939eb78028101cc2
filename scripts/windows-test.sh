#!/usr/bin/env bash
# Tests the Windows build of scripts/windows.sh under Wine, on Xvfb:
#   bash scripts/windows-test.sh
# 1. the core's tests, cross-built, run under Wine;
# 2. zorvik.exe, from the zip, opens its start window at the size the Linux
#    build opens it, with its Chinese texts drawn;
# 3. one beam is driven by keyboard through the windows to the results list;
#    the node moments, copied with Ctrl+C from the diagram, must be those the
#    Linux build gives for the same keys. (Under Wine the results list, a
#    window without a frame, gets no keyboard focus from the window manager,
#    so it cannot take the Ctrl+C itself.)
# Wine has no 宋体 or 楷体: its prefix maps them to Debian's AR PL fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/bootstrap.sh wine wine64 unzip xclip
out=$root/build-windows
zip=$(ls "$out"/zorvik-*-windows-x64.zip)
[ -f "$zip" ] || { echo "no Windows zip: run scripts/windows.sh first" >&2; exit 1; }
# The Linux program the Windows one is compared with.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zorvik

export WINEPREFIX=$out/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
if [ ! -f "$WINEPREFIX/.zorvik-ready" ]; then
  rm -rf "$WINEPREFIX"
  xvfb-run -a wineboot -i >/dev/null 2>&1 || true
  key='HKCU\Software\Wine\Fonts\Replacements'
  for f in 宋体 SimSun; do wine reg add "$key" /v "$f" /t REG_SZ /d "AR PL UMing CN" /f >/dev/null; done
  for f in 楷体_GB2312 楷体 KaiTi; do wine reg add "$key" /v "$f" /t REG_SZ /d "AR PL UKai CN" /f >/dev/null; done
  wineserver -w
  touch "$WINEPREFIX/.zorvik-ready"
fi

echo "== the core's tests under Wine"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$runtime;/usr/x86_64-w64-mingw32/lib" \
  ctest --test-dir "$out/zorvik" --output-on-failure --timeout 300

work=$(mktemp -d)
unzip -q "$zip" -d "$work"
exe=$(ls "$work"/*/zorvik.exe)

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -euo pipefail
  work=$1 exe=$2 shots=$3
  openbox >/dev/null 2>&1 &
  sleep 1

  # Waits for the window (at most a minute).
  window() { timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
  key() { for k in "$@"; do xdotool key "$k"; sleep 0.4; done; }
  typed() { xdotool type --delay 100 "$1"; sleep 0.3; }
  size() { xwininfo -id "$1" | sed -n "s/^ *\(Width\|Height\): *//p" | paste -sd x; }
  # Dark pixels in the window: its texts and lines.
  ink() { import -window "$1" "$2" && convert "$2" -threshold 50% -negate -format "%[fx:mean*w*h]" info:; }

  # A 6 m span with 10 kN/m, both ends as the start window offers them:
  # 下一步>, 定义, 均布荷载, q, L, 确定, 计算, Ctrl+C, 显示结果.
  road() {
    local start
    start=$(window "Zorvik v2002.08.31")
    sleep 2
    echo "$(size "$start")" >"$work/$1.size"
    ink "$start" "$shots/$1-start.png" >"$work/$1.ink"
    key space
    window "输入参数" >/dev/null
    sleep 1
    key space
    sleep 1
    key space Tab Tab Tab ctrl+a
    typed 10
    key Tab Tab ctrl+a
    typed 6
    key Tab Tab Tab space
    sleep 1
    key Tab Tab Tab Tab space
    window "弯矩图" >/dev/null
    sleep 1
    # Wine hands its clipboard to X a moment after the copy.
    for _ in 1 2 3 4 5; do
      key ctrl+c
      sleep 1
      xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | tr -d "\r" >"$work/$1.moments" || true
      [ ! -s "$work/$1.moments" ] || break
    done
    key space
    window "计算结果" >/dev/null
    sleep 1
    import -window root "$shots/$1-results.png"
  }

  QT_QPA_PLATFORM=xcb ./build/zorvik >"$work/linux.log" 2>&1 &
  linux=$!
  road linux
  kill $linux 2>/dev/null || true
  wait $linux 2>/dev/null || true
  sleep 1

  (wine "$exe" >"$work/wine.log" 2>&1 || true) &
  road windows
  wineserver -k 2>/dev/null || true
' _ "$work" "$exe" "$out"

fail=0
echo "== start window: Linux $(cat "$work/linux.size"), Wine $(cat "$work/windows.size")"
[ "$(cat "$work/linux.size")" = "$(cat "$work/windows.size")" ] || { echo "FAIL: sizes differ" >&2; fail=1; }
# Texts drawn in a CJK font leave about the ink the Linux build's do (Wine's
# strokes are thinner); missing glyphs (blank or boxes) do not.
linux_ink=$(cat "$work/linux.ink") windows_ink=$(cat "$work/windows.ink")
echo "== ink of the start window: Linux $linux_ink, Wine $windows_ink"
awk -v l="$linux_ink" -v w="$windows_ink" 'BEGIN { exit !(w > 0.5 * l && w < 2 * l) }' ||
  { echo "FAIL: the start window's texts are not drawn as on Linux" >&2; fail=1; }
echo "== node moments"
cat "$work/windows.moments"
if [ ! -s "$work/windows.moments" ] || ! diff "$work/linux.moments" "$work/windows.moments"; then
  echo "FAIL: the Windows build lists other moments than the Linux build" >&2
  fail=1
fi
rm -rf "$work"
[ $fail -eq 0 ] && echo "ok: Zorvik for Windows under Wine"
exit $fail
