#!/usr/bin/env bash
# Usage: install_layout.sh BUILD_DIR
# Installs into a temporary prefix and checks the program, its menu entry and its icon.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
fail() { echo "install_layout: $*" >&2; exit 1; }
[ -x "$prefix/bin/tallymint" ] || fail "bin/tallymint missing"
entry="$prefix/share/applications/tallymint.desktop"
[ -f "$entry" ] || fail "menu entry missing"
grep -qx 'Name=Tallymint' "$entry" || fail "no English name"
grep -q '^Name\[ja\]=' "$entry" || fail "no Japanese name"
grep -qx 'Exec=tallymint' "$entry" || fail "entry does not start tallymint"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "PNG icon $icon missing"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "SVG icon $icon missing"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
echo "install_layout: program, menu entry and icon installed"
