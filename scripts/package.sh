#!/usr/bin/env bash
# Installs what is missing and builds just the program and its Debian package,
# without the tests and the developers' tools, in build-package/. Leaves
# build-package/zorvik_VERSION_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DZORVIK_BUILD_DEVELOPER_TOOLS=OFF
cmake --build build-package --parallel "$(nproc)" --target package
ls build-package/zorvik_*_amd64.deb
