# Sourced by the shell tests that look at an installed Tallymint. Each function makes a
# fresh folder that is removed when the test exits.

# temp_install BUILD_DIR: "cmake --install" into a folder used as the prefix, named $prefix.
# update-mime-database is told the folder is searched, so it keeps its note about a
# folder outside the search path to itself.
temp_install() {
  prefix=$(mktemp -d)
  trap 'rm -rf "$prefix"' EXIT
  XDG_DATA_DIRS="$prefix/share" cmake --install "$1" --prefix "$prefix" >/dev/null
}

# temp_stage BUILD_DIR: installs for /usr into a staging folder named $root, laid out as
# a package unpacks ($root/usr/bin/tallymint, ...).
temp_stage() {
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  DESTDIR="$root" cmake --install "$1" --prefix /usr >/dev/null
}

# skip REASON: ends the test as skipped (CTest's SKIP_RETURN_CODE 77), saying why.
skip() {
  echo "skipped: $*"
  exit 77
}
