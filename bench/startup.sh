#!/usr/bin/env bash
# startup: time from start to a painted window, of the desktop program and of the minimal Qt
# Widgets window built beside the benchmarks (bench/startup_minimal.cpp), each run RUNS times
# (default 10) in turns, medians reported in milliseconds with their ratio. Both end right
# after their first paint (TALLYMINT_QUIT_AFTER_PAINT ends the process there and then), so a
# run is the time from start to the first painted frame.
#
# Measured twice: on an X server, where a window is really mapped and painted (the one in
# DISPLAY, else a private Xvfb), and on Qt's offscreen platform, which has no window system
# at all and so shows the programs' own work alone. One line each; an X server that cannot be
# had is said so and skipped.
# The preferences go to a fresh HOME so a remembered language or folder plays no part.
# Usage: bench/startup.sh BUILD_DIR
set -euo pipefail

build=${1:-build}
runs=${RUNS:-10}
program="$build/src/app/tallymint"
minimal="$build/bench/startup-minimal-window"
for binary in "$program" "$minimal"; do
  [[ -x $binary ]] || { echo "startup: $binary is not built" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config TALLYMINT_QUIT_AFTER_PAINT=1

# Milliseconds of one run of "$@".
run_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs both programs in turns on the platform the environment names; prints one line.
measure() {
  local platform=$1
  # One warm-up of each fills the file cache and the font cache.
  run_ms "$program" >/dev/null
  run_ms "$minimal" >/dev/null
  : >"$work/program.ms"
  : >"$work/minimal.ms"
  for ((i = 0; i < runs; ++i)); do
    run_ms "$program" >>"$work/program.ms"
    run_ms "$minimal" >>"$work/minimal.ms"
  done
  local p m
  p=$(median <"$work/program.ms")
  m=$(median <"$work/minimal.ms")
  awk -v platform="$platform" -v p="$p" -v m="$m" -v n="$runs" 'BEGIN {
    printf "startup platform=%s runs=%d tallymint_ms=%s minimal_window_ms=%s ratio=%.2f\n",
      platform, n, p, m, p / m }'
}

display=${DISPLAY:-}
if [[ -z $display ]] && command -v Xvfb >/dev/null; then
  # -displayfd picks a free display and writes its number once the server is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for ((i = 0; i < 100; ++i)); do
    [[ -s $work/display ]] && break
    sleep 0.05
  done
  [[ -s $work/display ]] && display=:$(head -n1 "$work/display")
fi
if [[ -n $display ]]; then
  (unset QT_QPA_PLATFORM WAYLAND_DISPLAY; DISPLAY=$display measure xcb)
else
  echo "startup platform=xcb skipped: no DISPLAY and no Xvfb"
fi
(unset DISPLAY WAYLAND_DISPLAY; QT_QPA_PLATFORM=offscreen measure offscreen)
