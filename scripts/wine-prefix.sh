#!/usr/bin/env bash
# Creates the build tree's Wine prefix once, and turns off Wine's crash
# debugger in it: a test program that crashes must end and be reported as a
# failure, not wait for someone to close a debugger.
set -e
here=$(cd "$(dirname "$0")" && pwd)
run="$here/wine-run.sh"
bash "$run" wineboot -i >/dev/null 2>&1 || true
bash "$run" reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f >/dev/null 2>&1 || true
# Xvfb runs no window manager; a managed window makes Wine wait for one each
# time a top-level window is hidden or destroyed (about 2 s apiece).
bash "$run" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
