#!/usr/bin/env bash
# The main job on the bundled sample data:
#  1. builds Terralith natively and prints every feature and attribute of each
#     sample MapGIS file with the example host mapgis-dump;
#  2. copies each sample through reader and writer with mapgis-copy and shows
#     that the copy reads back the same;
#  3. prints `terralith info` for the sample map of samples/map and converts
#     it, through its project file, to a GeoPackage and to GeoJSON files;
#  4. cross-builds Panelkit and writes a screenshot of the control gallery,
#     run under Wine on a virtual display, to build/gallery.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$jobs" --target mapgis-dump mapgis-copy
bin=build/linux/examples
out=build/samples-copied
mkdir -p "$out"

for f in samples/*.W?; do
  [ -e "$f" ] || continue
  echo "==== $f"
  "$bin/mapgis-dump" "$f"
  copy="$out/$(basename "$f")"
  "$bin/mapgis-copy" "$f" "$copy"
  if diff <("$bin/mapgis-dump" "$f" | tail -n +2) <("$bin/mapgis-dump" "$copy" | tail -n +2) >/dev/null; then
    echo "---- copied to $copy: reads back the same"
  else
    echo "---- copied to $copy: DIFFERS" >&2
    exit 1
  fi
done

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target terralith-cli
terralith=build/release/tools/terralith
echo "==== samples/map"
"$terralith" info samples/map/map.MPJ samples/map/*.W?
rm -rf build/sample-map.gpkg build/sample-map-geojson
"$terralith" convert samples/map/map.MPJ build/sample-map.gpkg
"$terralith" convert samples/map/map.MPJ build/sample-map-geojson -f GeoJSON
echo "---- converted to build/sample-map.gpkg and build/sample-map-geojson/"

cmake --preset windows-i686 >/dev/null
cmake --build --preset windows-i686 -j "$jobs" --target panelkit-gallery
source scripts/xvfb.sh
start_xvfb
trap stop_xvfb EXIT
bash scripts/wine-prefix.sh
bash scripts/wine-run.sh build/windows-i686/bin/panelkit-gallery.exe --screenshot build/gallery.bmp
convert build/gallery.bmp build/gallery.png
echo "gallery screenshot: build/gallery.png"
