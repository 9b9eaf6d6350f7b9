# Sourced by the test and main-job scripts: starts a private virtual X display
# for the Windows programs run under Wine, and stops it again.
start_xvfb() {
  local n
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then break; fi
  done
  Xvfb ":${n}" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":${n}"
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X${n}" ] && return 0
    sleep 0.1
  done
  echo "xvfb: display :${n} did not start" >&2
  return 1
}
stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  # Wine's server outlives the programs it served; end it with the display.
  WINEPREFIX=${WINEPREFIX:-$PWD/build/windows-i686/wineprefix} /usr/lib/wine/wineserver -k 2>/dev/null || true
}
