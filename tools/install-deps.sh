#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the program need, if any is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-multimedia-dev
  libgtest-dev libgmock-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n
  xvfb xauth desktop-file-utils poppler-utils
  appstream man-db groff-base
  debhelper dpkg-dev fakeroot lintian
  openbox xdotool imagemagick x11-utils
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  stockfish
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
