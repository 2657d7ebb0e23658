#!/usr/bin/env bash
# Usage: file_type.sh BUILD_DIR
# After "cmake --install" (which rebuilds the prefix's MIME and menu caches), a desktop
# that looks only at that prefix knows .TLM_Setting files, in any case, as Tallymint
# designs and opens them with tallymint.desktop.
set -euo pipefail
source "$(dirname "$0")/../support/temp_install.sh"
for tool in xdg-mime update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (xdg-utils, shared-mime-info, desktop-file-utils)"
done
# Outside GNOME and KDE, xdg-mime knows shared-mime-info's globs only through mimetype;
# without it, it asks file(1), which reads the contents and calls a design text/plain.
command -v mimetype >/dev/null || skip "mimetype is not installed (libfile-mimeinfo-perl)"
fail() { echo "file_type: $*" >&2; exit 1; }

temp_install "$1"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/tallymint.xml")
[ -n "$type" ] || fail "no MIME type in share/mime/packages/tallymint.xml"
[ -f "$prefix/share/mime/mime.cache" ] || fail "the install did not rebuild the MIME database"

# A bare environment: with a known desktop (GNOME, KDE, ...) xdg-mime would ask that
# desktop's own tool, and the user's own associations would be asked first.
home="$prefix/home"
mkdir -p "$home"
ask() {
  (cd "$home" && env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_CONFIG_DIRS="$home/.config-dirs" XDG_DATA_HOME="$prefix/share" \
    XDG_DATA_DIRS="$prefix/share" xdg-mime query "$@")
}

# file name | whether it is a design
while IFS='|' read -r name design; do
  printf '[BaseSetting]\r\nDigitWidth=16\r\n' >"$home/$name"
  got=$(ask filetype "$name")
  if [ "$design" = yes ]; then
    [ "$got" = "$type" ] || fail "$name is '$got', not $type"
  else
    [ "$got" != "$type" ] || fail "$name is taken for a design"
  fi
done <<'TABLE'
x.TLM_Setting|yes
design.tlm_setting|yes
SHOUTED.TLM_SETTING|yes
x.TLM_Setting.bak|no
x.ini|no
TABLE

default=$(ask default "$type")
[ "$default" = tallymint.desktop ] || fail "$type opens with '$default', not tallymint.desktop"
echo "file_type: $type is known and opens with $default"
