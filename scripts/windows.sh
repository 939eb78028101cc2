#!/usr/bin/env bash
# Builds Zorvik for 64-bit Windows on Debian 12, with Debian's MinGW-w64 and
# the source of the very Qt the Linux build uses:
#   bash scripts/windows.sh
# leaves build-windows/zorvik-VERSION-windows-x64.zip: zorvik.exe with Qt's
# DLLs (shared, so Qt's LGPL lets a user put in another build of them), the
# Windows platform and style plugins, Qt's Chinese texts, the MinGW run-time
# DLLs and the user's page. The core's tests are cross-built beside it, in
# build-windows/zorvik, for scripts/windows-test.sh to run under Wine. Qt for
# Windows is built once (19 minutes on two cores) into ~/.cache/zorvik
# (or $ZORVIK_CACHE) and taken from there by later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/bootstrap.sh g++-mingw-w64-x86-64-posix googletest zip

cache=${ZORVIK_CACHE:-$HOME/.cache/zorvik}
# The source package of the Qt installed here.
qt_source=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt=$cache/qt-$qt_version-windows-x64
jobs=$(nproc)
# Debian's Qt keeps its CMake packages in the multiarch folder.
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

if [ ! -f "$qt/.complete" ]; then
  # apt-get source needs a deb-src entry: a private list, state and cache,
  # made from the machine's own sources, leave its apt configuration alone.
  apt_dir=$cache/apt
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  touch "$apt_dir/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" >>"$apt_dir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  apt=(apt-get -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  "${apt[@]}" update
  src=$cache/src
  rm -rf "$src"
  mkdir -p "$src"
  (cd "$src" && "${apt[@]}" source --download-only "$qt_source=$qt_version" &&
    dpkg-source -x ./*.dsc qtbase >/dev/null)

  # Core, Gui and Widgets, shared, with the Windows platform plugin. With
  # Debian's 6.4.2 source OpenGL must be off the way -no-opengl turns it off,
  # DirectWrite 3 off (the platform plugin does not link without it or
  # Direct2D), and tablet events off (Debian drops wintab).
  rm -rf "$cache/build-qt" "$qt"
  cmake -S "$src/qtbase" -B "$cache/build-qt" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_vulkan=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF \
    -DFEATURE_dynamicgl=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
  cmake --build "$cache/build-qt" --parallel "$jobs"
  cmake --install "$cache/build-qt"
  rm -rf "$cache/build-qt" "$src"
  touch "$qt/.complete"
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
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
cp "$out/zorvik/zorvik.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
cp "$runtime"/{libstdc++-6,libgcc_s_seh-1}.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
# Qt finds its plugins and translations beside the program.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
# The user's page, with Windows' way of starting the program in place of
# Linux's.
awk -v start=packaging/windows/starting.md '
  /^## Starting it/ { while ((getline line < start) > 0) print line; print ""; skip = 1; next }
  /^## / { skip = 0 }
  !skip' packaging/user-guide.md | sed 's/$/\r/' >"$stage/README.txt"
# Every DLL the program and its plugins load is in the zip or is Windows' own.
for dll in $(for f in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
  x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'
done | sort -fu); do
  [ -e "$stage/$dll" ] && continue
  case "$dll" in lib* | Qt6* | zlib*) echo "not in the zip: $dll" >&2; exit 1 ;; esac
done
(cd "$out" && zip -qr "$name.zip" "$name")
echo "Windows zip: $out/$name.zip"
