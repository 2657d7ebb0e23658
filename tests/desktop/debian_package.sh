#!/usr/bin/env bash
# Usage: debian_package.sh BUILD_DIR MAINTAINER
# Builds the Debian package as "cpack" does, checks what it holds and its control fields,
# and has lintian check it (when installed): no error and no warning may remain.
set -euo pipefail
source "$(dirname "$0")/../support/temp_install.sh"
command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"
fail() { echo "debian_package: $*" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$(echo "$out"/tallymint_*.deb)
[ -f "$deb" ] || fail "cpack made no tallymint_*.deb"

listing=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
while read -r path; do
  grep -qx "./usr/$path" <<<"$listing" || fail "the package lacks /usr/$path"
done <<'PATHS'
bin/tallymint
bin/tallymint-cli
share/applications/tallymint.desktop
share/mime/packages/tallymint.xml
share/metainfo/io.github.tallymint.tallymint.metainfo.xml
share/man/man1/tallymint.1.gz
share/man/man1/tallymint-cli.1.gz
share/bash-completion/completions/tallymint-cli
share/doc/tallymint/copyright
share/doc/tallymint/changelog.gz
lib/systemd/system/tallymint-serve.service
PATHS
# The caches are the target system's, rebuilt by its triggers; a package must not ship them.
if grep -E '/(mime\.cache|mimeinfo\.cache|globs2)$' <<<"$listing"; then
  fail "the package ships a MIME or menu cache"
fi

[ "$(dpkg-deb -f "$deb" Maintainer)" = "$2" ] || fail "Maintainer is not TALLYMINT_MAINTAINER ($2)"
long=$(dpkg-deb -f "$deb" Description | awk 'length > 80')
[ -z "$long" ] || fail "description lines longer than 80 characters: $long"

if ! command -v lintian >/dev/null; then
  skip "lintian is not installed; the package's contents are as they should be"
fi
# Informational hints are shown but do not fail the test.
status=0
report=$(lintian --fail-on error,warning --display-level ">=info" "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (above), exit status $status"
echo "debian_package: $(basename "$deb") holds what it should and lintian accepts it"
