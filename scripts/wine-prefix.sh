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
# Wine's dialog font (Tahoma, behind "MS Shell Dlg") has no Chinese glyphs: link
# it to the Chinese font that setup installs, so dialog texts such as "设置" and
# "确定" are drawn rather than shown as boxes.
for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
  bash "$run" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1 || true
done
