#!/usr/bin/env bash
# Installs what building and testing need on Debian 12: the native toolchain,
# GoogleTest, MinGW-w64, 32-bit Wine, a virtual X display, and the GIS tool
# chain. Safe to re-run: it installs only what is missing.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

native="build-essential cmake ninja-build pkg-config googletest libgtest-dev libgmock-dev python3"
# The fuzz preset: clang with libFuzzer and the sanitizer runtimes.
fuzzing="clang libclang-rt-14-dev"
windows="mingw-w64 wine32:i386 wine64 xvfb imagemagick fonts-wqy-microhei"
# The GIS tool chain on Linux: the GDAL driver, the terralith command and
# the programs its tests drive (ogrinfo and ogr2ogr, GeoPandas, QGIS).
gis="libgdal-dev gdal-bin python3-gdal python3-geopandas python3-qgis libcli11-dev libsqlite3-dev"

missing=""
for p in $native $windows $fuzzing $gis; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -x /usr/lib/wine/wine ] || missing="$missing wine32:i386"

if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi
