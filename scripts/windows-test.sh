#!/usr/bin/env bash
# Tests the Windows build of scripts/windows.sh under Wine, on Xvfb:
#   bash scripts/windows-test.sh
# 1. the core's tests, cross-built, run under Wine;
# 2. every label of the windows shows its whole text, in the fonts of a
#    Chinese Windows and in those of a Windows without 楷体;
# 3. LICENSES names every DLL of the folder that is not Windows' own;
# 4. zorvik.exe opens its start window at the size the Linux build opens it,
#    with its Chinese texts drawn;
# 5. one beam is driven by keyboard alone through every window (start
#    window with a refused EI0, span table, span dialog, preview, diagram,
#    results list) in Wine's virtual desktop, where Wine decides which window
#    is active, as Windows does, and again with every window an X window;
#    the results copied with Ctrl+C from the results list must be those the
#    Linux build gives for the same keys;
# 6. the installer installs silently into a fresh prefix: the folder's
#    files in Program Files, the Start-menu entry, the Uninstall key, a
#    program that starts; while it runs, neither the installer nor the
#    uninstaller changes anything; then its uninstaller removes all of it,
#    silently, and nothing else;
# 7. LICENSES holds the Unicode licence; the user's pages are plain text,
#    README.txt in Chinese; every text file is a .txt with CRLF line ends.
# The prefixes have Debian's AR PL fonts as Windows fonts, named as a Chinese
# Windows names 宋体 and 楷体.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/bootstrap.sh wine wine64 unzip xclip
out=$root/build-windows
zip=$(ls "$out"/zorvik-*-windows-x64.zip)
setup=$(ls "$out"/zorvik-*-windows-x64-setup.exe)
[ -f "$zip" ] && [ -f "$setup" ] || { echo "run scripts/windows.sh first" >&2; exit 1; }
# The Linux program the Windows one is compared with.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zorvik

export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
song=(宋体 SimSun NSimSun) kai=(楷体_GB2312 楷体 KaiTi)
replacements='HKCU\Software\Wine\Fonts\Replacements'
# A new prefix at $1 with the fonts (copied in, so that Wine loads them as
# its own on every start).
new_prefix() {
  rm -rf "$1"
  WINEPREFIX=$1 xvfb-run -a wineboot -i >/dev/null 2>&1 || true
  cp /usr/share/fonts/truetype/arphic/u{ming,kai}.ttc "$1/drive_c/windows/Fonts/"
  for f in "${song[@]}"; do
    WINEPREFIX=$1 wine reg add "$replacements" /v "$f" /t REG_SZ /d "AR PL UMing CN" /f >/dev/null
  done
  for f in "${kai[@]}"; do
    WINEPREFIX=$1 wine reg add "$replacements" /v "$f" /t REG_SZ /d "AR PL UKai CN" /f >/dev/null
  done
  WINEPREFIX=$1 wineserver -w
}
export WINEPREFIX=$out/wine
if [ ! -f "$WINEPREFIX/.zorvik-ready-2" ]; then
  new_prefix "$WINEPREFIX"
  touch "$WINEPREFIX/.zorvik-ready-2"
fi

echo "== the core's tests under Wine"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$runtime;/usr/x86_64-w64-mingw32/lib" \
  ctest --test-dir "$out/zorvik" --output-on-failure --timeout 300

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder=$(ls -d "$work"/zorvik-*)
exe=$folder/zorvik.exe
fail=0

echo "== every label shows whole"
cp "$out/zorvik/zorvik_labelfit.exe" "$folder/"
xvfb-run -a wine "$folder/zorvik_labelfit.exe" 2>/dev/null | tr -d '\r' >"$work/labels-chinese.txt" ||
  { echo "FAIL: with 宋体 and 楷体 a label is cut" >&2; fail=1; }
for f in "${kai[@]}"; do wine reg delete "$replacements" /v "$f" /f >/dev/null; done
wineserver -w
xvfb-run -a wine "$folder/zorvik_labelfit.exe" 2>/dev/null | tr -d '\r' >"$work/labels-no-kai.txt" ||
  { echo "FAIL: without 楷体 a label is cut" >&2; fail=1; }
for f in "${kai[@]}"; do
  wine reg add "$replacements" /v "$f" /t REG_SZ /d "AR PL UKai CN" /f >/dev/null
done
wineserver -w
rm "$folder/zorvik_labelfit.exe"
grep -h "CUT\|Label2" "$work"/labels-*.txt || true

echo "== the licences name every DLL, and hold the Unicode licence"
for dll in $(cd "$folder" && find . -name '*.dll' | sed 's|^\./||'); do
  grep -q "$dll" "$folder/LICENSES/README.txt" || { echo "FAIL: LICENSES does not name $dll" >&2; fail=1; }
done
grep -q "Unicode, Inc" "$folder/LICENSES/qt/Unicode.txt" && grep -q "qt/Unicode.txt" "$folder/LICENSES/README.txt" ||
  { echo "FAIL: LICENSES lacks the Unicode licence of Qt6Core.dll's data" >&2; fail=1; }

echo "== the user's page is plain text, every text file a .txt with CRLF"
for page in README.txt README.en.txt; do
  if grep -nE '^#|`|\*\*|^\||VERSION' "$folder/$page"; then
    echo "FAIL: $page keeps Markdown or a placeholder" >&2
    fail=1
  fi
done
grep -q "连续梁" "$folder/README.txt" || { echo "FAIL: README.txt is not in Chinese" >&2; fail=1; }
while IFS= read -r file; do
  case "$file" in
  *.exe | *.dll | *.qm | ./qt.conf) ;;
  *.txt | *.TXT)
    if grep -q $'[^\r]$' "$folder/$file"; then echo "FAIL: $file has LF line ends" >&2; fail=1; fi ;;
  *) echo "FAIL: $file is no .txt" >&2; fail=1 ;;
  esac
done < <(cd "$folder" && find . -type f)

# Prints the id of the visible window of that title, once there is one (at
# most a minute). xdotool's search dies when a window vanishes while it walks
# the windows, which Wine's come and go often enough to make it: the search
# is simply tried again. The Xvfb blocks below take it in their script.
window() {
  local id
  for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [ -z "$id" ] || { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c "$(declare -f window)"'
  set -euo pipefail
  work=$1 exe=$2 shots=$3
  openbox >/dev/null 2>&1 &
  sleep 1

  key() { for k in "$@"; do xdotool key "$k"; sleep 0.4; done; }
  typed() { xdotool type --delay 100 "$1"; sleep 0.3; }
  size() { xwininfo -id "$1" | sed -n "s/^ *\(Width\|Height\): *//p" | paste -sd x; }
  # Dark pixels in the window: its texts and lines.
  ink() { import -window "$1" "$2" && convert "$2" -threshold 50% -negate -format "%[fx:mean*w*h]" info:; }

  # The start window as the window manager shows it.
  start() {
    local window
    window=$(window "Zorvik v2002.08.31")
    sleep 2
    size "$window" >"$work/$1.size"
    ink "$window" "$shots/$1-start.png" >"$work/$1.ink"
  }
  QT_QPA_PLATFORM=xcb ./build/zorvik >"$work/linux.log" 2>&1 &
  start linux
  kill $! 2>/dev/null || true
  (wine "$exe" >"$work/wine.log" 2>&1 || true) &
  start windows
  wineserver -k 2>/dev/null || true
  sleep 1

  # A 6 m span with 10 kN/m, both ends fixed, by keyboard alone: EI0 0,
  # refused, then 1; 下一步>, 定义, 均布荷载, q, L, 确定; 预览, 返回; 计算;
  # 显示结果; Tab to the list, Ctrl+C; 退 出. Every button is pressed with
  # Return. The windows are waited for by time: inside Wine'"'"'s desktop they
  # are no X windows. $2 says where to copy: in the results list, or, where
  # X gives a window without a frame no keyboard, in the diagram.
  copy() {
    : >"$work/$1.results"
    # Wine hands its clipboard to X a moment after the copy.
    for _ in 1 2 3 4 5; do
      key ctrl+c
      sleep 1
      xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | tr -d "\r" >"$work/$1.results" || true
      [ ! -s "$work/$1.results" ] || break
    done
  }
  road() {
    sleep 4
    key Tab Tab Tab Tab Tab ctrl+a
    typed 0
    key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
    sleep 1
    key Return
    sleep 1
    typed 1
    key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
    sleep 2
    key Return
    sleep 2
    key space Tab Tab Tab ctrl+a
    typed 10
    key Tab Tab ctrl+a
    typed 6
    # From L past 取消, the row of loads (添加, 删除) and 工况 to 确定.
    key Tab Tab Tab Tab Tab Tab Return
    sleep 1
    key Tab Tab Return
    sleep 2
    key Return
    sleep 1
    key Tab Tab Return
    sleep 3
    [ "$2" = results ] || copy "$1"
    key Return
    sleep 2
    if [ "$2" = results ]; then
      key Tab Tab Tab
      copy "$1"
    fi
    import -window root "$shots/$1-results.png"
    key shift+Tab shift+Tab Return
  }

  QT_QPA_PLATFORM=xcb ./build/zorvik >"$work/linux.log" 2>&1 &
  linux=$!
  window "Zorvik v2002.08.31" >/dev/null
  road linux results
  kill $linux 2>/dev/null || true
  wait $linux 2>/dev/null || true

  # Wine'"'"'s virtual desktop, which the window manager only activates.
  (wine explorer /desktop=zv,1000x800 "$exe" >"$work/desktop.log" 2>&1 || true) &
  desktop=$(window "zv - Wine desktop")
  xdotool windowactivate --sync "$desktop"
  road desktop results
  wineserver -k 2>/dev/null || true
  sleep 1

  # Each window an X window, activated by the window manager: here the
  # release of the Return that closes a message box gets lost.
  (wine "$exe" >"$work/wine.log" 2>&1 || true) &
  window "Zorvik v2002.08.31" >/dev/null
  road windows diagram
  wineserver -k 2>/dev/null || true
' _ "$work" "$exe" "$out"

echo "== start window: Linux $(cat "$work/linux.size"), Wine $(cat "$work/windows.size")"
[ "$(cat "$work/linux.size")" = "$(cat "$work/windows.size")" ] || { echo "FAIL: sizes differ" >&2; fail=1; }
# Texts drawn in a CJK font leave about the ink the Linux build's do (Wine's
# strokes are thinner); missing glyphs (blank or boxes) do not.
linux_ink=$(cat "$work/linux.ink") windows_ink=$(cat "$work/windows.ink")
echo "== ink of the start window: Linux $linux_ink, Wine $windows_ink"
awk -v l="$linux_ink" -v w="$windows_ink" 'BEGIN { exit !(w > 0.5 * l && w < 2 * l) }' ||
  { echo "FAIL: the start window's texts are not drawn as on Linux" >&2; fail=1; }
echo "== the results, by keyboard alone"
cat "$work/linux.results"
for run in desktop windows; do
  if [ ! -s "$work/linux.results" ] || ! diff "$work/linux.results" "$work/$run.results"; then
    echo "FAIL: the keyboard road under Wine ($run) gives other results than on Linux" >&2
    fail=1
  fi
done

echo "== the installer, in a fresh prefix"
prefix=$work/setup-prefix
new_prefix "$prefix"
export WINEPREFIX=$prefix
installed="$prefix/drive_c/Program Files/Zorvik"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zorvik.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik'
# What the prefix holds, outside the places Wine itself keeps changing.
state() {
  (cd "$prefix/drive_c" && find . -path ./windows -prune -o -path ./users -prune -o -print | sort)
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r'
}
state >"$work/before.txt"
xvfb-run -a wine "$setup" /S >/dev/null 2>&1 || { echo "FAIL: the installer failed" >&2; fail=1; }
wineserver -w
(cd "$folder" && find . -type f | sort) >"$work/zip-files.txt"
echo ./uninstall.exe >>"$work/zip-files.txt"
sort -o "$work/zip-files.txt" "$work/zip-files.txt"
(cd "$installed" 2>/dev/null && find . -type f | sort) >"$work/installed-files.txt" || true
diff "$work/zip-files.txt" "$work/installed-files.txt" ||
  { echo "FAIL: the installed files are not the folder's" >&2; fail=1; }
[ -f "$shortcut" ] || { echo "FAIL: no Start-menu entry" >&2; fail=1; }
wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' >"$work/uninstall-key.txt" || true
# A program started while Wine still runs for a command without a display
# would show no window.
wineserver -w
cat "$work/uninstall-key.txt"
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString \
  QuietUninstallString EstimatedSize; do
  grep -q "^ *$value " "$work/uninstall-key.txt" ||
    { echo "FAIL: the Uninstall key has no $value" >&2; fail=1; }
done
# While the installed program runs, neither the installer nor the
# uninstaller changes anything: silent, they cancel.
(cd "$installed" && find . -type f -exec md5sum {} + | sort) >"$work/installed-sums.txt"
xvfb-run -a bash -c "$(declare -f window)"'
  openbox >/dev/null 2>&1 &
  (wine "C:\\Program Files\\Zorvik\\zorvik.exe" >"$1" 2>&1 || true) &
  window "Zorvik v2002.08.31" >/dev/null || { echo "FAIL: the installed program shows no start window" >&2; exit 1; }
  status=0
  wine "$2" /S >/dev/null 2>&1 && { echo "FAIL: the installer went on over a running Zorvik" >&2; status=1; }
  # The uninstaller runs a copy of itself from the temporary folder (Au_.exe)
  # and returns at once: it is waited for.
  wine "C:\\Program Files\\Zorvik\\uninstall.exe" /S >/dev/null 2>&1 || true
  sleep 3
  for _ in $(seq 40); do pgrep -if "au_\\.exe" >/dev/null || break; sleep 0.5; done
  wineserver -k 2>/dev/null || true
  exit $status' _ "$work/installed.log" "$setup" || { cat "$work/installed.log"; fail=1; }
wineserver -w
(cd "$installed" && find . -type f -exec md5sum {} + | sort) | diff "$work/installed-sums.txt" - ||
  { echo "FAIL: the installed files changed while Zorvik ran" >&2; fail=1; }
wine reg query "$uninstall_key" >/dev/null 2>&1 ||
  { echo "FAIL: the Uninstall key went while Zorvik ran" >&2; fail=1; }
xvfb-run -a wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || true
wineserver -w
[ ! -e "$installed" ] || { echo "FAIL: the uninstaller left $(ls "$installed")" >&2; fail=1; }
[ ! -e "$shortcut" ] || { echo "FAIL: the uninstaller left the Start-menu entry" >&2; fail=1; }
! wine reg query "$uninstall_key" >/dev/null 2>&1 ||
  { echo "FAIL: the uninstaller left the Uninstall key" >&2; fail=1; }
state >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" ||
  { echo "FAIL: the prefix is not as it was before installing" >&2; fail=1; }

[ $fail -eq 0 ] && echo "ok: Zorvik for Windows under Wine"
exit $fail
