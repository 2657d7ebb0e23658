#!/usr/bin/env bash
# Exports the same designs with two builds of tallymint-cli and compares the files byte for
# byte; where they differ, prints how many pixels differ and by how much at most (decoded with
# ImageMagick). Designs: every fixture settings file, the largest design the panels allow, and
# variations of it (styles, fills, offsets, thicknesses, translucent colours, large cells).
# Usage: bench/compare_exports.sh OLD_CLI NEW_CLI [WORK_DIR]
set -euo pipefail

old_cli=$1
new_cli=$2
work=${3:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../tests/fixtures
export QT_QPA_PLATFORM=offscreen
mkdir -p "$work/designs" "$work/old" "$work/new"

"$new_cli" save --output "$work/designs/reset.TLM_Setting" >/dev/null

# design NAME KEY=VALUE...: the reset design with the given keys replaced.
design() {
  local name=$1
  shift
  local file=$work/designs/$name.TLM_Setting
  cp "$work/designs/reset.TLM_Setting" "$file"
  for pair in "$@"; do
    sed -i "s|^${pair%%=*}=.*|${pair}|" "$file"
  done
}

max=(DigitWidth=64 DigitHeight=96 DigitBaseFont_Size=128 DigitOuterLineTickness=2
     DigitBaseFont_GradientType=3 DigitBackFill_GradientTypeIndex=4)
design panel_maxima "${max[@]}"
design maxima_bold_italic_underline_strike "${max[@]}" DigitBaseFont_Style=15
design maxima_translucent "${max[@]}" DigitOuterLineColor=-2130706688 \
  DigitBaseFont_BaseColor=1090453504 DigitBackFill_BaseColor=-2147418368
design maxima_offsets "${max[@]}" Detail0_PosX=-20 Detail1_PosY=40 Detail8_PosX=30 \
  Detail8_PosY=-50 Detail9_IndividualFontSizeEnabled=1 Detail9_IndividualFontSize=300
design maxima_t0 "${max[@]}" DigitOuterLineTickness=0
design maxima_t20 "${max[@]}" DigitOuterLineTickness=20
design maxima_t_negative "${max[@]}" DigitOuterLineTickness=-1
design maxima_t_huge "${max[@]}" DigitOuterLineTickness=2147483647
design small_serif DigitBaseFont_Name="DejaVu Serif" DigitBaseFont_Size=11 DigitWidth=8 \
  DigitHeight=12 DigitBaseFont_Style=2
design fill_mode_5 "${max[@]}" DigitBaseFont_GradientType=5
design cells_512x768 DigitWidth=512 DigitHeight=768 DigitBaseFont_Size=512 DigitOuterLineTickness=2 \
  DigitBaseFont_GradientType=1
cp "$fixtures"/*.TLM_Setting "$work/designs/" 2>/dev/null || true

identical=0
different=0
for settings in "$work/designs"/*.TLM_Setting; do
  name=$(basename "$settings" .TLM_Setting)
  for format in ZelkoN Zelko2; do
    ext=png
    [ "$format" = Zelko2 ] && ext=bmp
    old_out=$work/old/$name.$format.$ext
    new_out=$work/new/$name.$format.$ext
    old_ok=0
    new_ok=0
    "$old_cli" export --format "$format" --settings "$settings" --output "$old_out" >/dev/null 2>&1 || old_ok=$?
    "$new_cli" export --format "$format" --settings "$settings" --output "$new_out" >/dev/null 2>&1 || new_ok=$?
    if [ "$old_ok" != "$new_ok" ]; then
      echo "DIFFERENT $name $format: exit $old_ok before, $new_ok after"
      different=$((different + 1))
    elif [ "$old_ok" != 0 ]; then
      echo "same      $name $format: both refuse (exit $old_ok)"
      identical=$((identical + 1))
    elif cmp -s "$old_out" "$new_out"; then
      echo "same      $name $format: identical bytes"
      identical=$((identical + 1))
    else
      different=$((different + 1))
      # ImageMagick: AE counts differing pixels, PAE gives the largest channel difference
      # (as a fraction of 1 in brackets; times 255 for 8-bit channels).
      count=$(compare -metric AE "$old_out" "$new_out" null: 2>&1 || true)
      peak=$(compare -metric PAE "$old_out" "$new_out" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p' || true)
      largest=$(awk -v p="${peak:-0}" 'BEGIN { printf "%d", p * 255 + 0.5 }')
      echo "DIFFERENT $name $format: $count pixels differ, by at most $largest"
    fi
  done
done
echo "identical=$identical different=$different"
