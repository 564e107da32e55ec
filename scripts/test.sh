#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as
# built, once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zr_install_deps
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# --- File-failure test environments ----------------------------------------
# A 128 KiB tmpfs for the full-disk cases, and ZR_REQUIRE_TEST_ENV=1 so those
# cases and the unprivileged pass fail, not skip, when they cannot run.
# Removed on exit, also when a step fails.
source scripts/file-test-env.sh
trap zr_file_env_cleanup EXIT
zr_file_env_setup
# ----------------------------------------------------------------------------

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 600

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZE=ON -DZR_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900
