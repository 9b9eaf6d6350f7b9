#!/usr/bin/env bash
# Runs a cross-built Windows program under 32-bit Wine. The prefix lives in the
# build tree (one per tree), so builds never share or disturb a user's prefix.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${WINEPREFIX:-$here/build/windows-i686/wineprefix}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$here/scripts/wine-fonts.conf}
# Programs find the DLLs they were built with beside them or in the build tree.
exec /usr/lib/wine/wine "$@"
