#!/usr/bin/env bash
# Checks of the installed files and of the Debian package, run by CTest:
#   check-package.sh CHECK BUILD_DIR APP_ID
# CHECK is one of: install, package, lintian, files, starts.
set -euo pipefail
check=$1 build=$2 id=$3
work=$build/package-checks
deb() { ls "$work"/deb/zorvik_*_amd64.deb; }

case $check in
install) # the files `cmake --install` writes validate
  rm -rf "$work/install"
  cmake --install "$build" --prefix "$work/install/usr" >/dev/null
  out=$(desktop-file-validate "$work/install/usr/share/applications/$id.desktop" 2>&1) || {
    echo "$out"
    exit 1
  }
  if grep -E "error|warning" <<<"$out"; then exit 1; fi
  appstreamcli validate --no-net "$work/install/usr/share/metainfo/$id.metainfo.xml"
  ;;
package) # what `cmake --build build --target package` makes
  rm -rf "$work/deb"
  cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
  deb
  ;;
lintian) # no error; warnings and notes are printed
  lintian --fail-on error --info "$(deb)"
  ;;
files) # exactly what the install rules promise
  expected=$(
    cat <<LIST
./usr/bin/zorvik
./usr/share/applications/$id.desktop
./usr/share/doc/zorvik/README.en.md
./usr/share/doc/zorvik/README.md
./usr/share/doc/zorvik/changelog.gz
./usr/share/doc/zorvik/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/man/man1/zorvik.1.gz
./usr/share/man/zh_CN/man1/zorvik.1.gz
./usr/share/metainfo/$id.metainfo.xml
LIST
  )
  actual=$(dpkg-deb -c "$(deb)" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
  diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual")
  dpkg-deb -f "$(deb)" Depends | grep -q "fonts-arphic-uming, fonts-arphic-ukai, qt6-translations-l10n"
  dpkg-deb -f "$(deb)" Depends | grep -q "libqt6widgets6"
  # The user's page in Chinese, its English beside it; not the developers'
  # README.
  dpkg-deb --fsys-tarfile "$(deb)" | tar -xO ./usr/share/doc/zorvik/README.md |
    grep -q "## 可接受的数值"
  dpkg-deb --fsys-tarfile "$(deb)" | tar -xO ./usr/share/doc/zorvik/README.en.md |
    grep -q "## Accepted values"
  for field in Maintainer Section Description Homepage; do
    [ -n "$(dpkg-deb -f "$(deb)" "$field")" ] || { echo "no $field"; exit 1; }
  done
  ;;
starts) # the program from the package opens its start window, under Xvfb
  rm -rf "$work/root"
  dpkg-deb -x "$(deb)" "$work/root"
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash -c '
      QT_QPA_PLATFORM=xcb "$1/usr/bin/zorvik" & program=$!
      found=$(timeout 20 xdotool search --sync --name "^Zorvik v2002.08.31$") || found=
      kill $program 2>/dev/null
      [ -n "$found" ] || { echo "no start window"; exit 1; }
      echo "start window $found"' _ "$work/root"
  ;;
*)
  echo "unknown check: $check" >&2
  exit 2
  ;;
esac
