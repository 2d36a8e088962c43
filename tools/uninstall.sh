#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Uninstalls what `cmake --install` put in place: the files of install_manifest.txt, then the
# folders that install made (install_folders.txt), each only once it is empty.
# Usage: tools/uninstall.sh [BUILD_DIR [COMPONENT]]   (default build/release; sudo for /usr/local)
# COMPONENT names the lists of an install made with `cmake --install ... --component NAME`.
set -euo pipefail
build=${1:-build/release}
suffix=${2:+_$2}
manifest=$build/install_manifest$suffix.txt
folders=$build/install_folders$suffix.txt
[ -f "$manifest" ] || { echo "No $manifest: nothing was installed from $build." >&2; exit 1; }
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] && rm -f -- "$file"
done < "$manifest"
if [ -f "$folders" ]; then
  while IFS= read -r folder || [ -n "$folder" ]; do
    [ -n "$folder" ] && rmdir -- "$folder" 2>/dev/null || true
  done < "$folders"
fi
