#!/usr/bin/env bash
# Usage: redraw_test.sh DRAW_ASSETS ASSETS_FOLDER
# The committed pictures must be, byte for byte, what the tool draws.
set -euo pipefail
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT

"$1" "$2/illinois_borders.txt" "$drawn"
for picture in background.bmp county_map.bmp shown_map.bmp icon.ico; do
  cmp "$2/$picture" "$drawn/$picture"
done
