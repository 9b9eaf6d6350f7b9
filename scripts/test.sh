#!/usr/bin/env bash
# Builds the presets and runs every test: natively with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, the controls' worker threads
# under ThreadSanitizer, natively optimised without them (the build that
# is installed), then the 32-bit Windows build under Wine on a virtual X
# display that this script starts and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh all

jobs=${JOBS:-$(nproc)}

cmake --preset linux
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

# The animated picture's plain logic and worker-thread hand-over under
# ThreadSanitizer, which does not combine with the sanitizers above.
cmake --preset linux-tsan
cmake --build --preset linux-tsan -j "$jobs"
ctest --preset linux-tsan

# The optimised build without sanitizers that the README installs; its package
# test builds ordinary hosts against it, and the GDAL driver's tests run
# ogrinfo, ogr2ogr, GeoPandas and QGIS over the plugin installed from it.
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
# The Debian packages made from it, installed with apt-get and removed again.
bash scripts/test-packages.sh

cmake --preset windows-i686
cmake --build --preset windows-i686 -j "$jobs"

source scripts/xvfb.sh
start_xvfb
trap stop_xvfb EXIT
bash scripts/wine-prefix.sh
ctest --preset windows-i686
