#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, when any is missing:
# scripts/deps.sh [EXTRA...] adds the packages only some paths need (clang and its sanitizer and
# fuzzer runtimes, which clang only recommends, for the fuzzers).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libglm-dev libstb-dev
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth fonts-dejavu-core fonts-noto-cjk python3-fonttools
  vorbis-tools sox fluidsynth timgm6mb-soundfont python3
  librsvg2-bin zlib1g-dev
  libimgui-dev
  appstream desktop-file-utils help2man dpkg-dev file
  emscripten chromium openssl
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
