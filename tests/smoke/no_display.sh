#!/usr/bin/env bash
# Usage: no_display.sh PROGRAM
# Without any display the program must say so in one line that names Xvfb, and fail,
# instead of aborting inside Qt.
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
echo "$output"
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || { echo "no_display: exit status $status" >&2; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "no_display: not one line" >&2; exit 1; }
case "$output" in
  *"xvfb-run -a "*) ;;
  *) echo "no_display: the line does not say how to run under Xvfb" >&2; exit 1 ;;
esac
