#!/bin/sh
# Prints what an installation folder (the build's dist/) takes, per resource folder, for the
# programs beside them, and in all, in bytes and MB (10^6 bytes).
#   tools/dist_size.sh [DIST]        (default: build/dist)
set -eu
dist=${1:-build/dist}
[ -d "$dist" ] || { echo "dist_size.sh: no folder $dist" >&2; exit 2; }
total=0
row() { printf '%-10s %10d bytes %7.2f MB\n' "$1" "$2" "$(echo "$2" | awk '{ print $1 / 1000000 }')"; }
for folder in pic sound movie system text; do
  bytes=0
  [ -d "$dist/$folder" ] && bytes=$(find "$dist/$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
  row "$folder/" "$bytes"
  total=$((total + bytes))
done
# The programs and whatever else lies at the top of the folder.
bytes=$(find "$dist" -maxdepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
row "programs" "$bytes"
total=$((total + bytes))
row "total" "$total"
