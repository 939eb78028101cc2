#!/usr/bin/env bash
# Builds Zorvik for 64-bit Windows on Debian 12, with Debian's MinGW-w64 and
# the source of the very Qt the Linux build uses:
#   bash scripts/windows.sh
# leaves in build-windows/
#   zorvik-VERSION-windows-x64.zip        the portable folder (绿色版)
#   zorvik-VERSION-windows-x64-setup.exe  an installer of the same files
# The folder holds zorvik.exe with Qt's DLLs (shared, so Qt's LGPL lets a
# user put in another build of them), the Windows platform and style
# plugins, Qt's Chinese texts, the MinGW run-time DLLs, every binary
# stripped, the user's page (README.txt), the licences (LICENSES) and where
# the sources are (SOURCES.txt). The core's tests are cross-built beside it,
# in build-windows/zorvik, for scripts/windows-test.sh to run under Wine. Qt
# for Windows is built once (19 minutes on two cores) into ~/.cache/zorvik
# (or $ZORVIK_CACHE) with its licence texts, and taken from there by later
# runs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/bootstrap.sh g++-mingw-w64-x86-64-posix googletest zip nsis

cache=${ZORVIK_CACHE:-$HOME/.cache/zorvik}
# The source package of the Qt installed here.
qt_source=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt=$cache/qt-$qt_version-windows-x64
jobs=$(nproc)
# Debian's Qt keeps its CMake packages in the multiarch folder.
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
# Core, Gui and Widgets, shared, with the Windows platform plugin. With
# Debian's 6.4.2 source OpenGL must be off the way -no-opengl turns it off,
# DirectWrite 3 off (the platform plugin does not link without it or
# Direct2D), and tablet events off (Debian drops wintab).
qt_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
  -DFEATURE_vulkan=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF
  -DFEATURE_dynamicgl=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF)
# The third-party code built into Qt's Core and Gui for Windows, by the
# folders of src/3rdparty that hold it, each with its licence files.
qt_3rdparty=(
  "double-conversion:LICENSE" "pcre2:LICENCE LICENCE-SLJIT" "zlib:LICENSE"
  "tinycbor:LICENSE" "easing:LICENSE" "sha3:BRG_ENDIAN_LICENSE CC0_LICENSE"
  "rfc6234:LICENSE" "blake2:COPYING"
  "freetype:LICENSE.txt ZLIB-LICENSE.txt BDF-LICENSE.txt PCF-LICENSE.txt docs/FTL.TXT docs/GPLv2.TXT"
  "harfbuzz-ng:COPYING" "libpng:LICENSE" "md4c:LICENSE.md" "icc:LICENSE.txt")

# Unpacks qtbase's Debian source into $src. apt-get source needs a deb-src
# entry: a private list, state and cache, made from the machine's own
# sources, leave its apt configuration alone.
src=$cache/src
fetch_qt_source() {
  local apt_dir=$cache/apt
  rm -rf "$apt_dir" "$src"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src"
  touch "$apt_dir/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" >>"$apt_dir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  local apt=(apt-get -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  "${apt[@]}" update
  (cd "$src" && "${apt[@]}" source --download-only "$qt_source=$qt_version" &&
    dpkg-source -x ./*.dsc qtbase >/dev/null)
}

# Qt's licence texts and those of the code built into it, from the source.
keep_qt_licences() {
  local to=$qt/licenses
  rm -rf "$to"
  mkdir -p "$to/qt"
  cp "$src/qtbase/LICENSES/"{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only}.txt "$to/qt/"
  for entry in "${qt_3rdparty[@]}"; do
    local dir=${entry%%:*}
    mkdir -p "$to/$dir"
    for file in ${entry#*:}; do
      cp "$src/qtbase/src/3rdparty/$dir/$file" "$to/$dir/$(basename "$file")"
    done
  done
}

if [ ! -f "$qt/.complete" ]; then
  fetch_qt_source
  rm -rf "$cache/build-qt" "$qt"
  cmake -S "$src/qtbase" -B "$cache/build-qt" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}"
  cmake --build "$cache/build-qt" --parallel "$jobs"
  cmake --install "$cache/build-qt"
  keep_qt_licences
  rm -rf "$cache/build-qt" "$src"
  touch "$qt/.complete"
elif [ ! -d "$qt/licenses" ]; then
  # A Qt built before its licences were kept: the source once more, for them.
  fetch_qt_source
  keep_qt_licences
  rm -rf "$src"
fi
echo "Qt for Windows: $qt"

# The icon, drawn by the program's own code on this machine.
out=$root/build-windows
cmake -S . -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZORVIK_BUILD_DEVELOPER_TOOLS=OFF >/dev/null
cmake --build "$out/host" --target zorvik_icons
"$out/host/zorvik_icons" --ico "$out/zorvik.ico"

# Zorvik and the core's tests, by the same CMake project. The window tests
# need Qt Test, which this Qt leaves out.
cmake -S . -B "$out/zorvik" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  -DCMAKE_BUILD_TYPE=Release -DZORVIK_WERROR=ON -DZORVIK_ICO="$out/zorvik.ico" \
  -DBUILD_TESTING=ON -DZORVIK_BUILD_WINDOW_TESTS=OFF -DZORVIK_BUILD_DEVELOPER_TOOLS=OFF \
  -DZORVIK_GTEST_SOURCE=/usr/src/googletest -DCMAKE_CROSSCOMPILING_EMULATOR=wine
cmake --build "$out/zorvik" --parallel "$jobs"

version=$(sed -n 's/^project(Zorvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=zorvik-$version-windows-x64
stage=$out/$name
rm -rf "$stage" "$out/$name.zip" "$out/$name-setup.exe"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
cp "$out/zorvik/zorvik.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
cp "$runtime"/{libstdc++-6,libgcc_s_seh-1}.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
# No debug information ships: libstdc++ alone carries 19 MB of it. The
# build tree keeps zorvik.exe as it was built.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-all {} +
# Qt finds its plugins and translations beside the program.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"

# The licences, each DLL named with the texts that apply to it.
licences=$stage/LICENSES
mkdir -p "$licences"
cp -r "$qt/licenses/." "$licences/"
mkdir -p "$licences/gcc-runtime" "$licences/winpthreads"
runtime_package=$(dpkg -S "$runtime/libstdc++-6.dll" | cut -d: -f1)
cp "/usr/share/doc/$runtime_package/copyright" "$licences/gcc-runtime/copyright"
cp /usr/share/common-licenses/GPL-3 "$licences/gcc-runtime/GPL-3.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licences/winpthreads/copyright"
# Debian's copyright file of that very Qt names every licence of what Qt's
# DLLs hold, with its text; the Unicode data in Qt6Core.dll asks for its
# notice with every copy.
qt_copyright=/usr/share/doc/libqt6core6/copyright
[ "$(dpkg-query -W -f='${source:Version}' libqt6core6)" = "$qt_version" ] ||
  { echo "libqt6core6 is not of qt6-base $qt_version" >&2; exit 1; }
cp "$qt_copyright" "$licences/qt/debian-copyright"
# The files under it with their copyright, then its text.
awk 'BEGIN { RS = ""; ORS = "\n\n" }
  /(^|\n)License: Unicode(\n|$)/ { gsub(/\n \.\n/, "\n\n"); gsub(/\n /, "\n"); print }' \
  "$qt_copyright" >"$licences/qt/Unicode.txt"
grep -q "Unicode, Inc" "$licences/qt/Unicode.txt" ||
  { echo "no Unicode licence in $qt_copyright" >&2; exit 1; }
qt_upstream=${qt_version%%+*}
{
  echo "Zorvik $version for Windows: the licences of what this folder holds."
  echo
  echo "zorvik.exe"
  echo "  Zorvik itself, copyright 2026 Zorvik developers."
  echo
  echo "Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll,"
  echo "styles/qwindowsvistastyle.dll, translations/qtbase_zh_CN.qm"
  echo "  This program uses Qt $qt_upstream (qtbase), copyright The Qt Company Ltd."
  echo "  and other contributors, under the GNU Lesser General Public License"
  echo "  version 3: qt/LGPL-3.0-only.txt, which adds to qt/GPL-3.0-only.txt."
  echo "  Qt is in its own DLLs: you may replace them with another build of Qt"
  echo "  $qt_upstream made by the same MinGW-w64 toolchain, each file where the one"
  echo "  it replaces is (README.txt says where); SOURCES.txt says where Qt's source"
  echo "  is and how these were built."
  echo "  Qt6Core.dll holds Unicode's character data (qunicodetables.cpp,"
  echo "  qlocale_data_p.h), under the Unicode licence: qt/Unicode.txt."
  echo "  qt/debian-copyright.txt, Debian's copyright file of this Qt, names the"
  echo "  licence of every file of its source, with the licences' texts."
  echo "  Built into Qt6Core.dll: double-conversion, PCRE2, zlib, TinyCBOR, the"
  echo "  easing equations, SHA-3, RFC 6234 and BLAKE2 (MD4, MD5 and SHA-1 are in"
  echo "  the public domain). Built into Qt6Gui.dll: FreeType, HarfBuzz, libpng,"
  echo "  md4c and the sRGB colour profile (icc). Each has its licence texts in the"
  echo "  folder of its name."
  echo
  echo "libstdc++-6.dll, libgcc_s_seh-1.dll"
  echo "  The GCC run-time libraries of MinGW-w64 (Debian's $runtime_package),"
  echo "  under the GNU General Public License version 3 with the GCC Runtime"
  echo "  Library Exception: gcc-runtime/GPL-3.txt and gcc-runtime/copyright.txt,"
  echo "  which holds the exception."
  echo
  echo "libwinpthread-1.dll"
  echo "  MinGW-w64's winpthreads (Debian's mingw-w64-x86-64-dev), under the MIT"
  echo "  (expat) and BSD-style licences in winpthreads/copyright.txt."
} >"$licences/README.txt"

gcc_source=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$runtime_package")
mingw_source=$(dpkg-query -W -f='${source:Package} ${source:Version}' mingw-w64-x86-64-dev)
{
  echo "Where the sources of Zorvik $version for Windows are"
  echo
  echo "Qt: Debian's source package $qt_source, version $qt_version (qtbase $qt_upstream),"
  echo "from Debian's archive (apt-get source $qt_source=$qt_version, or"
  echo "https://snapshot.debian.org/package/$qt_source/$qt_version/). It was built with"
  echo "Debian's MinGW-w64 cross compiler (cmake/mingw-w64-x86_64.cmake in Zorvik's"
  echo "source) and these options:"
  printf '  %s\n' "${qt_options[@]}"
  echo "Zorvik's scripts/windows.sh fetches that source and rebuilds the same DLLs."
  echo
  echo "The GCC run-time libraries: Debian's source package $gcc_source."
  echo "winpthreads: Debian's source package $mingw_source."
  echo "Both from Debian's archive (apt-get source, or snapshot.debian.org)."
  echo
  echo "Zorvik itself: from its developers, with scripts/windows.sh to build this"
  echo "folder and its installer."
} >"$stage/SOURCES.txt"

# The user's page in Chinese (README.txt) and in English (README.en.txt), as
# plain text, with Windows' way of starting the program in place of Linux's
# and without the Linux screen reader's section: with a byte order mark and
# CRLF line ends, so that every Notepad shows its Chinese.
windows_page() { # page starting about starting-heading reader-heading
  awk -v start="$2" -v starting="$4" -v reader="$5" '
    $0 == "## " starting { while ((getline line < start) > 0) print line; print ""; skip = 1; next }
    $0 == "## " reader { skip = 1; next }
    /^## / { skip = 0 }
    !skip' "$1"
  cat "$3"
}
for lang in zh_CN en; do
  if [ $lang = zh_CN ]; then
    pages=(packaging/user-guide.zh_CN.md packaging/windows/starting.zh_CN.md
      packaging/windows/about.zh_CN.md 启动 使用读屏软件)
    file=README.txt chinese=1
  else
    pages=(packaging/user-guide.md packaging/windows/starting.md packaging/windows/about.md
      "Starting it" "With a screen reader")
    file=README.en.txt chinese=
  fi
  {
    printf '\xef\xbb\xbf'
    windows_page "${pages[@]}" | awk -v chinese="$chinese" -f scripts/plain-text.awk |
      sed -e "s/zorvik-VERSION-/zorvik-$version-/g" -e 's/README\.en\.md/README.en.txt/g' \
        -e 's/(README\.md)/(README.txt)/g'
  } >"$stage/$file"
done
# Every text file opens in Notepad: named .txt, with CRLF line ends.
find "$stage/LICENSES" -type f ! -iname '*.txt' -exec mv {} {}.txt \;
find "$stage" -iname '*.txt' -exec sed -i 's/\r*$/\r/' {} +

# Every DLL the program and its plugins load is in the folder or is Windows'
# own.
for dll in $(for f in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
  x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'
done | sort -fu); do
  [ -e "$stage/$dll" ] && continue
  case "$dll" in lib* | Qt6* | zlib*) echo "not in the folder: $dll" >&2; exit 1 ;; esac
done
(cd "$out" && zip -qr "$name.zip" "$name")
echo "Windows zip: $out/$name.zip"

# The installer: the folder's files, one by one, so that uninstalling removes
# exactly them.
nsi=$out/installer.nsi
{
  echo "!define VERSION \"$version\""
  echo "!define FILE_VERSION \"$(echo "$version" | awk -F. '{ printf "%d.%d.%d.%d", $1, $2, $3, $4 }')\""
  echo "!define SOURCE \"$stage\""
  echo "!define OUTFILE \"$out/$name-setup.exe\""
  echo "!define ICON \"$out/zorvik.ico\""
  echo "!define SIZE_KB $(du -sk "$stage" | cut -f1)"
  echo '!macro InstallFiles'
  (cd "$stage" && find . -type d | sort) | while read -r dir; do
    win=${dir#.}
    echo "  SetOutPath \"\$INSTDIR${win//\//\\}\""
    (cd "$stage/$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
      echo "  File \"\${SOURCE}${win//\//\\}\\${file#./}\""
    done
  done
  echo '!macroend'
  echo '!macro RemoveFiles'
  (cd "$stage" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    dir=${dir#./}
    echo "  RMDir \"\$INSTDIR\\${dir//\//\\}\""
  done
  echo '!macroend'
  cat packaging/windows/installer.nsi
} >"$nsi"
makensis -V2 "$nsi"
echo "Windows installer: $out/$name-setup.exe"
