#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, by area:
#
#   bash scripts/setup.sh [library|windows|gis|fuzz|all]...   (default: all)
#
#   library  the native toolchain and GoogleTest: the library, its tests and
#            its Debian packages (dpkg-dev and file for their dependencies)
#   windows  MinGW-w64, 32-bit Wine, a virtual X display and the fonts the
#            Windows build and its tests under Wine use
#   gis      GDAL, GeoPandas and QGIS: the GDAL driver, the terralith command
#            and the programs their tests drive
#   fuzz     clang with libFuzzer and the sanitizer runtimes
#
# Every area takes the library's tools too. Safe to re-run: it installs only
# what is missing.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

library="build-essential cmake ninja-build pkg-config googletest libgtest-dev libgmock-dev python3 dpkg-dev file"
windows="mingw-w64 wine32:i386 wine64 xvfb imagemagick fonts-wqy-microhei"
gis="libgdal-dev gdal-bin python3-gdal python3-geopandas python3-qgis libcli11-dev libsqlite3-dev"
fuzz="clang libclang-rt-14-dev"

areas=("$@")
[ ${#areas[@]} -gt 0 ] || areas=(all)
wanted="$library"
for area in "${areas[@]}"; do
  case "$area" in
    library) ;;
    windows) wanted="$wanted $windows" ;;
    gis) wanted="$wanted $gis" ;;
    fuzz) wanted="$wanted $fuzz" ;;
    all) wanted="$wanted $windows $gis $fuzz" ;;
    *) echo "setup: unknown area '$area' (library, windows, gis, fuzz or all)" >&2; exit 2 ;;
  esac
done

missing=""
for p in $wanted; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
case " $wanted " in
  *" wine32:i386 "*) [ -x /usr/lib/wine/wine ] || missing="$missing wine32:i386" ;;
esac

if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  case "$missing" in
    *":i386"*)
      if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $SUDO dpkg --add-architecture i386
      fi ;;
  esac
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi
