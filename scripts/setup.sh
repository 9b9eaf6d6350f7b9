#!/usr/bin/env bash
# Installs what building and testing need on Debian 12: the native toolchain,
# GoogleTest, MinGW-w64, 32-bit Wine and a virtual X display. Safe to re-run:
# it installs only what is missing.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

native="build-essential cmake ninja-build pkg-config googletest libgtest-dev libgmock-dev python3"
# The fuzz preset: clang with libFuzzer and the sanitizer runtimes.
fuzzing="clang libclang-rt-14-dev"
windows="mingw-w64 wine32:i386 wine64 xvfb imagemagick"

missing=""
for p in $native $windows $fuzzing; do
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
