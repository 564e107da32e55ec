#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# when any of them is missing. Sourced by run.sh and test.sh.
set -euo pipefail

ZR_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-qpa-plugins qt6-translations-l10n xvfb xauth
  fonts-wqy-microhei fonts-noto-cjk
  # Sound: Qt Multimedia plays through libpulse; the tests run a private
  # PulseAudio server and record it with parec.
  libpulse0 pulseaudio pulseaudio-utils
  # The printed report's tests read its PDF back.
  poppler-utils
)

zr_install_deps() {
  local missing=()
  for p in "${ZR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
