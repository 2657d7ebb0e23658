#!/usr/bin/env bash
# Usage: smoke_tallymint.sh PROGRAM SCREENSHOT.png
# Starts PROGRAM under Xvfb, waits for its window, checks title and client size, saves a
# screenshot, sends the window a close request and expects the program to exit with 0.
set -euo pipefail
program=$1
screenshot=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TALLYMINT_SMOKE_INSIDE_XVFB:-}" ]; then
  # A private server; the program must use it, not an offscreen platform from the caller.
  exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY TALLYMINT_SMOKE_INSIDE_XVFB=1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fail() { echo "smoke: $*" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --onlyvisible --name '^Tallymint$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Tallymint appeared within 15 s"

title=$(xdotool getwindowname "$window")
[ "$title" = "Tallymint" ] || fail "window title is '$title', expected 'Tallymint'"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x${HEIGHT}" = "833x561" ] || fail "client size is ${WIDTH}x${HEIGHT}, expected 833x561"
echo "smoke: window $window '$title' ${WIDTH}x${HEIGHT}"

# Let the first frame reach the server before taking the picture.
sleep 1
import -window "$window" "$screenshot"
echo "smoke: screenshot saved to $screenshot"

python3 "$here/close_window.py" "$window" || fail "could not send the close request"
timeout 10 tail -s 0.1 --pid="$pid" -f /dev/null ||
  fail "the program did not end within 10 s of the close request"
set +e
wait "$pid"
status=$?
set -e
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status after the close request"
echo "smoke: closed with status 0"
