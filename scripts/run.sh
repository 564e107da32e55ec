#!/usr/bin/env bash
# Installs what is missing, builds both programs and starts the UHF one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zr_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"
exec ./build/bin/ZR_512H "$@"
