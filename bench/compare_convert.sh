#!/usr/bin/env bash
# The whole command-line export of a 1000 x 1500 design (size 512, outline t = 2, gradient
# background) against ImageMagick's convert drawing the same strip: a 15000 x 1500 gradient
# with the 15 characters centred in their cells, outlined with a stroke 2t wide, then filled.
# Prints CPU time (user + system) and peak memory of both, from /usr/bin/time -v, and the
# ratios Tallymint / ImageMagick.
# Usage: bench/compare_convert.sh CLI [OTHER_CLI...]
set -euo pipefail

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
font=$(fc-match -f '%{file}' 'DejaVu Sans')

"$1" save --output "$work/design.TLM_Setting" >/dev/null
sed -i -e "s|^DigitWidth=.*|DigitWidth=1000|" -e "s|^DigitHeight=.*|DigitHeight=1500|" \
  -e "s|^DigitBaseFont_Size=.*|DigitBaseFont_Size=512|" \
  -e "s|^DigitOuterLineTickness=.*|DigitOuterLineTickness=2|" \
  -e "s|^DigitBackFill_GradientTypeIndex=.*|DigitBackFill_GradientTypeIndex=1|" \
  "$work/design.TLM_Setting"

# measure NAME COMMAND...: prints "NAME cpu_s=... peak_mb=..." and keeps the figures.
measure() {
  local name=$1
  shift
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null
  cpu=$(awk -F': ' '/User time/ { u = $2 } /System time/ { s = $2 } END { printf "%.3f", u + s }' "$work/time.txt")
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  echo "$name cpu_s=$cpu peak_mb=$((peak / 1024))"
}

annotations=()
chars='0123456789- .%/'
for i in $(seq 0 14); do
  c=${chars:$i:1}
  [ "$c" = " " ] && continue
  annotations+=(-annotate "$(printf '%+d+0' $((i * 1000 + 500 - 7500)))" "$c")
done
measure convert convert -size 15000x1500 gradient:'#FFFFFF-#ADADAD' -font "$font" -pointsize 512 \
  -gravity center -fill white -stroke black -strokewidth 4 "${annotations[@]}" \
  -stroke none "${annotations[@]}" "PNG32:$work/convert.png"
convert_cpu=$cpu
convert_peak=$peak

for cli in "$@"; do
  measure "$cli" "$cli" export --format ZelkoN --settings "$work/design.TLM_Setting" \
    --output "$work/tallymint.png"
  awk -v c="$cpu" -v cc="$convert_cpu" -v p="$peak" -v cp="$convert_peak" -v cli="$cli" 'BEGIN {
    printf "%s vs convert: cpu_ratio=%.2f peak_ratio=%.2f\n", cli, c / cc, p / cp }'
done
