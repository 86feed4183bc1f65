#!/usr/bin/env bash
# The zoom under native Wayland: weston's headless compositor at 1920 × 1080, Qt's Wayland
# plug-in, and the zoom's window tests that need no keyboard (weston's headless backend gives
# its clients no seat, and Qt's Wayland plug-in cannot take a key without one). Skipped (exit
# 77) where weston or the plug-in is not installed.
#   zoomwayland.sh <tst_zoom>
set -euo pipefail
test=$1
command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "Qt's Wayland plug-in (qt6-wayland) is not installed"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=""
trap 'kill $weston 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=zoom --width=1920 \
    --height=1080 --idle-time=0 --shell=desktop-shell.so >"$runtime/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do # the socket, within ten seconds
    [ -S "$runtime/zoom" ] && break
    kill -0 $weston 2>/dev/null || { cat "$runtime/weston.log"; exit 1; }
    sleep 0.1
done
[ -S "$runtime/zoom" ] || { echo "weston made no socket"; exit 1; }

cd "$runtime"
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=zoom QT_QPA_PLATFORM=wayland \
    "$test" eachStep savedLine printoutIgnoresTheZoom
