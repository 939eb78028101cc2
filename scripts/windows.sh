#!/usr/bin/env bash
# Builds Zorvik for 64-bit Windows on Debian 12, with Debian's MinGW-w64 and
# the source of the very Qt the Linux build uses:
#   bash scripts/windows.sh
# leaves build-windows/zorvik-VERSION-windows-x64.zip. Qt for Windows is
# built once (about 15 minutes on two cores) into ~/.cache/zorvik (or
# $ZORVIK_CACHE) and taken from there by later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/bootstrap.sh g++-mingw-w64-x86-64-posix dpkg-dev zip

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
