#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Uninstalls what `cmake --install` put in place: the files of install_manifest.txt, then the
# folders that install made (install_folders.txt), each only once it is empty.
# Usage: tools/uninstall.sh [BUILD_DIR]   (default build/release; run with sudo for /usr/local)
set -euo pipefail
build=${1:-build/release}
manifest=$build/install_manifest.txt
folders=$build/install_folders.txt
[ -f "$manifest" ] || { echo "No $manifest: nothing was installed from $build." >&2; exit 1; }
while IFS= read -r file; do
  [ -n "$file" ] && rm -f -- "$file"
done < "$manifest"
if [ -f "$folders" ]; then
  while IFS= read -r folder; do
    [ -n "$folder" ] && rmdir -- "$folder" 2>/dev/null || true
  done < "$folders"
fi
