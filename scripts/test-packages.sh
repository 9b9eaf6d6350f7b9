#!/usr/bin/env bash
# The Debian packages as a user gets them: builds them from the package preset
# (the release build installed into /usr), checks what each one holds and
# depends on, installs them with apt-get, then, with no GDAL_DRIVER_PATH,
# lists GDAL's formats, reads and converts a sample with ogrinfo and ogr2ogr,
# runs the tools, and builds hosts against the installed -dev package with
# pkg-config and with CMake. Removes the packages (and anything apt-get
# pulled in for them) again at the end, also when a step fails.
#
# Installing needs root or passwordless sudo; without either, the packages are
# still built and checked, and the installing part is skipped with a message.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
cmake --preset package >/dev/null
cmake --build --preset package -j "$jobs"
rm -rf build/package/packages
cpack --preset debian >build/package/cpack.log 2>&1 || { cat build/package/cpack.log; exit 1; }
debs=(build/package/packages/*.deb)
echo "packages: ${debs[*]##*/}"

fail() { echo "test-packages: $*" >&2; exit 1; }

# ---- what each package holds and needs, before anything is installed ----
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb_of() { local d; for d in "${debs[@]}"; do [[ ${d##*/} == "$1"_* ]] && { echo "$d"; return; }; done; fail "no package $1"; }
holds() { dpkg-deb -c "$(deb_of "$1")" | grep -c -- " \./$2\( \|$\)" >/dev/null || fail "$1 does not hold /$2"; }
needs() { dpkg-deb -f "$(deb_of "$1")" Depends | grep -c -- "$2" >/dev/null || fail "$1 does not depend on $2"; }
lacks() { ! dpkg-deb -c "$(deb_of "$1")" | grep -c -- "$2" >/dev/null || fail "$1 holds $2"; }

holds libterralith0 "usr/lib/$triplet/libterralith.so.0"
lacks libterralith0 "/include/"
lacks libterralith0 "libterralith.so "
holds libterralith-dev "usr/lib/$triplet/libterralith.so"
holds libterralith-dev "usr/include/terralith/terralith.h"
holds libterralith-dev "usr/include/terralith/terralith_c.h"
holds libterralith-dev "usr/lib/$triplet/pkgconfig/terralith.pc"
holds libterralith-dev "usr/lib/$triplet/cmake/Terralith/TerralithConfig.cmake"
holds gdal-plugin-mapgis "usr/lib/$triplet/gdalplugins/ogr_MapGIS.so"
holds terralith-tools "usr/bin/terralith"
holds terralith-tools "usr/bin/mapgis-dump"
holds terralith-tools "usr/bin/mapgis-copy"
holds terralith-tools "usr/share/man/man1/terralith.1"
for p in libterralith0 libterralith-dev gdal-plugin-mapgis terralith-tools; do
  holds "$p" "usr/share/doc/$p/copyright"
done
needs libterralith0 "libstdc++6"
needs libterralith-dev "libterralith0 (= "
needs gdal-plugin-mapgis "libterralith0 (= "
needs gdal-plugin-mapgis "libgdal"
needs terralith-tools "libterralith0 (= "
needs terralith-tools "libgdal"

# ---- installed ----
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then
    SUDO="sudo -n"
  else
    echo "test-packages: SKIPPED installing the packages: not root and no passwordless sudo" >&2
    exit 0
  fi
fi
names=(libterralith0 libterralith-dev gdal-plugin-mapgis terralith-tools)
for name in "${names[@]}"; do
  if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -c "install ok installed" >/dev/null; then
    echo "test-packages: SKIPPED installing: $name is installed already, and stays as it is" >&2
    exit 0
  fi
done

work=$(mktemp -d)
dpkg-query -W -f='${Package}:${Architecture}\n' | sort >"$work/before"
remove_packages() {
  # Everything installed since, our packages and what apt-get pulled in.
  dpkg-query -W -f='${Package}:${Architecture}\n' | sort >"$work/after"
  local added
  added=$(comm -13 "$work/before" "$work/after")
  if [ -n "$added" ]; then
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -q $added >/dev/null
  fi
  rm -rf "$work"
}
trap remove_packages EXIT

# apt-get takes local packages by path; ./ marks them as files.
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends \
  "${debs[@]/#/./}" >/dev/null

unset GDAL_DRIVER_PATH
ogrinfo --formats | grep -c '^ *MapGIS -vector- (rw+v\?): ' >/dev/null || fail "ogrinfo --formats does not list MapGIS"
ogrinfo -ro -al -so samples/map/parcels.WP | grep -c 'Feature Count: [1-9]' >/dev/null || fail "ogrinfo reads no features"
ogr2ogr -f GPKG "$work/parcels.gpkg" samples/map/parcels.WP
[ "$(ogrinfo -ro -al -so samples/map/parcels.WP | grep 'Feature Count')" = \
  "$(ogrinfo -ro -al -so "$work/parcels.gpkg" | grep 'Feature Count')" ] || fail "the GeoPackage lost features"
ogr2ogr -f MapGIS "$work/parcels-back.WP" "$work/parcels.gpkg"
/usr/bin/terralith info "$work/parcels-back.WP" | grep -c polygon >/dev/null || fail "terralith info on the written file"
/usr/bin/terralith convert -q samples/map/map.MPJ "$work/map.gpkg" || fail "terralith convert"
/usr/bin/mapgis-dump samples/map/parcels.WP >/dev/null || fail "mapgis-dump"
/usr/bin/mapgis-copy samples/map/parcels.WP "$work/copy.WP" || fail "mapgis-copy"

# A host built from what pkg-config says of the installed package, and one
# that finds the CMake package on its own; both run without a library path.
host=terralith/tests/package/host
# shellcheck disable=SC2046
g++ -std=c++17 -o "$work/pc-host" "$host/host.cpp" $(pkg-config --cflags --libs terralith)
"$work/pc-host" >/dev/null || fail "the pkg-config host failed"
cmake -S "$host" -B "$work/cmake-host" -G Ninja >/dev/null
cmake --build "$work/cmake-host" >/dev/null
"$work/cmake-host/host" >/dev/null || fail "the CMake host failed"
[ "$(pkg-config --modversion terralith)" = "$(dpkg-query -W -f='${Version}' libterralith-dev | cut -d- -f1)" ] \
  || fail "pkg-config and the package state different versions"

echo "test-packages: the packages install, GDAL finds the driver by itself, hosts build; removing them"
