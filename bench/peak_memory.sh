#!/usr/bin/env bash
# export_largest: peak memory of a whole command-line export of the largest strip the render
# limits accept (15 cells of 1092 x 4096: a 16380 x 4096 strip), measured with
# /usr/bin/time -v, as megabytes and as copies of the raw strip (width x height x 4 bytes).
# Usage: bench/peak_memory.sh CLI [OTHER_CLI...]   (each CLI is measured in turn)
set -euo pipefail

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
width=1092
height=4096
raw=$((width * 15 * height * 4))

"$1" save --output "$work/largest.TLM_Setting" >/dev/null
sed -i -e "s|^DigitWidth=.*|DigitWidth=$width|" -e "s|^DigitHeight=.*|DigitHeight=$height|" \
  -e "s|^DigitBaseFont_Size=.*|DigitBaseFont_Size=512|" \
  -e "s|^DigitOuterLineTickness=.*|DigitOuterLineTickness=2|" \
  -e "s|^DigitBaseFont_GradientType=.*|DigitBaseFont_GradientType=3|" \
  -e "s|^DigitBackFill_GradientTypeIndex=.*|DigitBackFill_GradientTypeIndex=4|" \
  "$work/largest.TLM_Setting"

for cli in "$@"; do
  for format in ZelkoN Zelko2; do
    /usr/bin/time -v -o "$work/time.txt" "$cli" export --format "$format" \
      --settings "$work/largest.TLM_Setting" --output "$work/largest" >/dev/null
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    cpu=$(awk -F': ' '/User time/ { u = $2 } /System time/ { s = $2 } END { printf "%.2f", u + s }' "$work/time.txt")
    awk -v kb="$kb" -v raw="$raw" -v cli="$cli" -v f="$format" -v cpu="$cpu" 'BEGIN {
      printf "export_largest %s %s peak_rss_mb=%.0f raw_strip_mb=%.0f copies=%.2f cpu_s=%s\n",
             cli, f, kb * 1024 / 1e6, raw / 1e6, kb * 1024 / raw, cpu }'
  done
done
