#!/usr/bin/env bash
# Installs, on Debian 12 as root, whatever the build, the game and its tests need and is missing.
set -euo pipefail

packages=(
  g++ make cmake
  qt6-base-dev
  libxkbcommon-dev  # Qt's CMake package looks for it at every configure
  fonts-liberation2
  libgtest-dev
  libbenchmark-dev
  xvfb openbox xdotool wmctrl x11-utils x11-xkb-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
