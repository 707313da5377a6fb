#!/usr/bin/env bash
# Installs what is missing, builds from scratch in build-test/, starts CUPS with PDF printers for
# the printing tests, builds and installs the Debian package and runs its tools, then runs every
# test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh tests
rm -rf build-test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-test -j2
bash scripts/start-cups.sh
bash scripts/check-package.sh build-test
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
# Each test program runs in a folder of its own, so all of them may run at once: two per core,
# since most of them spend their time waiting on the database file and their windows' timers.
cd build-test && ctest --output-on-failure -j "$(($(nproc) * 2))"
