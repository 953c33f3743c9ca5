#!/usr/bin/env bash
# A real mouse click on the placeholder scene's button, on a virtual X display, makes orchard
# print "clicked" on standard output, once per click; a click beside the button prints nothing.
# usage: click_prints_clicked.sh ORCHARD_BINARY WORK_DIR
set -euo pipefail

orchard=${1:?usage: click_prints_clicked.sh ORCHARD_BINARY WORK_DIR}
work=${2:?usage: click_prints_clicked.sh ORCHARD_BINARY WORK_DIR}

for tool in xvfb-run xauth xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "click test: '$tool' is missing; install xvfb, xauth and xdotool (scripts/setup)" >&2
    exit 1
  fi
done

mkdir -p "$work"
out="$work/click_test_stdout.txt"
rm -f "$out"

# Runs inside the virtual display. The button's centre is at (270, 100) from the bottom left of
# the 540 x 960 frame, so at (270, 860) from the window's top left.
inner=$(cat <<'INNER'
set -euo pipefail
orchard=$1 out=$2
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$orchard" --seconds 60 >"$out" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
id=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orchard$' | head -n 1)
if [ -z "$id" ]; then
  echo "click test: no window named Orchard appeared" >&2
  exit 1
fi
sleep 1
clicks() { grep -c '^clicked$' "$out" || true; }

xdotool mousemove --window "$id" 270 500 click 1
sleep 1
if [ "$(clicks)" != "0" ]; then
  echo "click test: a click beside the button printed 'clicked'" >&2
  exit 1
fi

xdotool mousemove --window "$id" 270 860 click 1
for _ in $(seq 1 50); do
  [ "$(clicks)" = "1" ] && break
  sleep 0.1
done
if [ "$(clicks)" != "1" ]; then
  echo "click test: a click on the button printed $(clicks) lines of 'clicked', not 1" >&2
  exit 1
fi
kill "$pid"
wait "$pid" || true
trap - EXIT
INNER
)
xvfb-run -a -s "-screen 0 540x960x24" bash -c "$inner" inner "$orchard" "$out"
echo "click test: a click on the button printed 'clicked'"
