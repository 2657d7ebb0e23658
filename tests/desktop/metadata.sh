#!/usr/bin/env bash
# Usage: metadata.sh BUILD_DIR
# The menu entry and the AppStream metainfo as installed for /usr pass their validators;
# appstreamcli's tree check also finds the menu entry and icon the metainfo refers to.
set -euo pipefail
source "$(dirname "$0")/../support/temp_install.sh"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (desktop-file-utils, appstream)"
done

temp_stage "$1"
desktop-file-validate "$root/usr/share/applications/tallymint.desktop"
# --strict fails on hints of "info" level too; --no-net: the screenshot's address is not
# fetched (it is a placeholder until the project's repository address is set).
appstreamcli validate --no-net --strict "$root"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net --strict "$root"
echo "metadata: the menu entry and the metainfo are valid"
