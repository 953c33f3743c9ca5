#!/usr/bin/env bash
# The window shows exactly what a headless run draws: a capture of orchard's window on a
# virtual X display of 540 x 960 must equal the headless screenshot pixel for pixel.
# usage: window_matches_headless.sh ORCHARD_BINARY SCREENSHOT_DIR
set -euo pipefail

orchard=${1:?usage: window_matches_headless.sh ORCHARD_BINARY SCREENSHOT_DIR}
out=${2:?usage: window_matches_headless.sh ORCHARD_BINARY SCREENSHOT_DIR}

for tool in xvfb-run xauth xdotool import compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window test: '$tool' is missing; install xvfb, xauth, xdotool and imagemagick (scripts/setup)" >&2
    exit 1
  fi
done

mkdir -p "$out"
headless="$out/window_test_headless.png"
captured="$out/window_test_window.png"
rm -f "$headless" "$captured"

# The placeholder scene is still, so any frame after the first few is the same picture.
env -u SDL_VIDEODRIVER "$orchard" --headless --frames 30 --screenshot "$headless"

# Runs inside the virtual display: start the window, wait for it, capture it, close it.
inner=$(cat <<'INNER'
set -euo pipefail
orchard=$1 captured=$2
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$orchard" --seconds 60 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
id=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orchard$' | head -n 1)
if [ -z "$id" ]; then
  echo "window test: no window named Orchard appeared" >&2
  exit 1
fi
geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
if [ "$geometry" != "540x960" ]; then
  echo "window test: the window is $geometry, not 540x960" >&2
  exit 1
fi
# Give it time to draw a few frames (it draws 60 a second).
sleep 1
import -window "$id" "$captured"
kill "$pid"
wait "$pid" || true
trap - EXIT
INNER
)
xvfb-run -a -s "-screen 0 540x960x24" bash -c "$inner" inner "$orchard" "$captured"

differing=$(compare -metric AE "$headless" "$captured" null: 2>&1 || true)
if [ "$differing" != "0" ]; then
  echo "window test: $differing pixels differ between $headless and $captured" >&2
  exit 1
fi
echo "window test: the window shows the headless frame ($captured)"
