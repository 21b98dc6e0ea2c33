#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velmora need, when missing.
# Safe to run again: it does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev libjpeg-dev libzstd-dev
  libmariadb-dev libssl-dev nlohmann-json3-dev mariadb-server mariadb-client
  fonts-dejavu-core fonts-dejavu-extra python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev xvfb openbox jwm xdotool x11-utils x11-apps
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
