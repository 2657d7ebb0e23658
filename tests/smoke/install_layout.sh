#!/usr/bin/env bash
# Usage: install_layout.sh BUILD_DIR
# Installs into a temporary prefix and checks that everything a desktop and a packager
# expect is where they look for it.
set -euo pipefail
source "$(dirname "$0")/../support/temp_install.sh"
temp_install "$1"
fail() { echo "install_layout: $*" >&2; exit 1; }

# path under the prefix | what it is
while IFS='|' read -r path what; do
  [ -s "$prefix/$path" ] || fail "$what missing: $path"
done <<'TABLE'
bin/tallymint|the program
bin/tallymint-cli|the command-line tool
share/applications/tallymint.desktop|menu entry
share/mime/packages/tallymint.xml|file type of designs
share/metainfo/io.github.tallymint.tallymint.metainfo.xml|AppStream metainfo
share/man/man1/tallymint.1.gz|man page tallymint(1)
share/man/man1/tallymint-cli.1.gz|man page tallymint-cli(1)
share/bash-completion/completions/tallymint-cli|bash completion
share/doc/tallymint/copyright|copyright file
share/doc/tallymint/changelog.gz|changelog
TABLE
[ -x "$prefix/bin/tallymint" ] && [ -x "$prefix/bin/tallymint-cli" ] || fail "programs not executable"

entry="$prefix/share/applications/tallymint.desktop"
grep -qx 'Name=Tallymint' "$entry" || fail "no English name"
grep -q '^Name\[ja\]=' "$entry" || fail "no Japanese name"
# %f: file managers hand the opened design to the program.
grep -qx 'Exec=tallymint %f' "$entry" || fail "entry does not start tallymint with the file"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/tallymint.xml")
grep -qx "MimeType=$type;" "$entry" || fail "entry does not open $type"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "PNG icon $icon missing"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "SVG icon $icon missing"

for page in "$prefix"/share/man/man1/*.gz "$prefix/share/doc/tallymint/changelog.gz"; do
  gzip -t "$page" || fail "$page is no gzip file"
done
zcat "$prefix/share/man/man1/tallymint-cli.1.gz" | grep -q '^\.TH TALLYMINT\\-CLI 1 "[0-9-]*" "Tallymint [0-9.]*"' ||
  fail "tallymint-cli(1) has no version or date in its title"
echo "install_layout: programs, menu entry, icons, file type, metainfo, man pages, completion and docs installed"
