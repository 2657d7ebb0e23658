#!/usr/bin/env bash
# startup: time from start to a painted window, of the desktop program and of the minimal Qt
# Widgets window built beside the benchmarks (bench/startup_minimal.cpp), each run RUNS times
# (default 10) in turns, medians reported in milliseconds with their ratio. Both end right
# after their first paint (TALLYMINT_QUIT_AFTER_PAINT), so a run is start + first paint + exit.
# The preferences go to a fresh HOME so a remembered language or folder plays no part.
# Usage: bench/startup.sh BUILD_DIR   (uses the X server in DISPLAY, else the offscreen platform)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-10}
program="$build/src/app/tallymint"
minimal="$build/bench/startup-minimal-window"
for binary in "$program" "$minimal"; do
  [[ -x $binary ]] || { echo "startup: $binary is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config TALLYMINT_QUIT_AFTER_PAINT=1
[[ -n ${DISPLAY:-} ]] || export QT_QPA_PLATFORM=offscreen

# Milliseconds of one run of "$@".
run_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up of each fills the file cache and the font cache.
run_ms "$program" >/dev/null
run_ms "$minimal" >/dev/null
: >"$work/program.ms"
: >"$work/minimal.ms"
for ((i = 0; i < runs; ++i)); do
  run_ms "$program" >>"$work/program.ms"
  run_ms "$minimal" >>"$work/minimal.ms"
done
p=$(median <"$work/program.ms")
m=$(median <"$work/minimal.ms")
awk -v p="$p" -v m="$m" -v n="$runs" 'BEGIN {
  printf "startup runs=%d tallymint_ms=%s minimal_window_ms=%s ratio=%.2f\n", n, p, m, p / m }'
