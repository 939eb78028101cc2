#!/usr/bin/env bash
# Installs the Debian packages Zorvik needs to build, test and run, and any
# further packages named as arguments (a script that needs more names them).
# Does nothing (and asks no registry) when every package is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build clang-format
  clang libclang-rt-14-dev llvm
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev qt6-translations-l10n libfontconfig-dev pkg-config
  fonts-arphic-uming fonts-arphic-ukai
  xvfb xauth openbox imagemagick xdotool x11-utils
  dpkg-dev file desktop-file-utils appstream lintian
  dbus at-spi2-core
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages and neither root nor sudo: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
