#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as
# built, once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zr_install_deps
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# ---- Sound server for the roger-beep real-sink test -------------------------
# A private PulseAudio server whose only sink is a null sink: the player's
# tones go there and the test records its monitor (ZR_SOUND_TEST_SINK names
# it; the test fails when no sound comes out). Stopped when the script ends,
# whether the tests pass or fail.
zr_sound_dir="$(mktemp -d)"
zr_stop_sound() {
  XDG_RUNTIME_DIR="$zr_sound_dir" pulseaudio --kill >/dev/null 2>&1 || true
  rm -rf "$zr_sound_dir"
}
trap zr_stop_sound EXIT
export XDG_RUNTIME_DIR="$zr_sound_dir"
export ZR_SOUND_TEST_SINK=zr_test_sink
pulseaudio -n --daemonize=yes --exit-idle-time=-1 \
  --load=module-native-protocol-unix \
  --load="module-null-sink sink_name=$ZR_SOUND_TEST_SINK" 2>/dev/null \
  || echo "warning: the sound server did not start; the real-sink test will fail"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
# ---- end of the sound server -------------------------------------------------

# --- File-failure test environments ----------------------------------------
# A 128 KiB tmpfs for the full-disk cases, and ZR_REQUIRE_TEST_ENV=1 so those
# cases and the unprivileged pass fail, not skip, when they cannot run. Root
# mounts it here; for anyone else each ctest runs in a user and mount
# namespace that mounts it (zr_file_env_run). Removed on exit, also when a
# step fails (one EXIT trap stops the sound server too).
source scripts/file-test-env.sh
trap 'zr_stop_sound; zr_file_env_cleanup' EXIT
zr_file_env_setup
# ----------------------------------------------------------------------------

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j"$jobs"
zr_file_env_run ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 600

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZE=ON -DZR_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
zr_file_env_run ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900
