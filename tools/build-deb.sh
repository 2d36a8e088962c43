#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the working tree into build/deb/ and checks it with lintian.
# Install it with: sudo apt install ./build/deb/tavlorex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
version=$(dpkg-parsechangelog -S Version)
out=$PWD/build/deb
src=$out/tavlorex-$version
rm -rf "$out"
mkdir -p "$src"
# A copy of the tracked files, so that the package is built from the sources alone.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$src"
(cd "$src" && dpkg-buildpackage -us -uc -b)
rm -rf "$src"
echo "lintian:"
lintian --info --display-info "$out"/tavlorex_"$version"_*.changes || true
ls "$out"/*.deb
