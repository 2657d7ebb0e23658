#!/bin/sh
# Installs the engines pinned by package-lock.json into the folder $1 (in the build folder)
# with npm ci, unless that folder already holds an install of this very lock. Run by ctest as
# the fixture of the engine tests; npm itself comes from scripts/setup.
set -eu
source_dir=$(cd "$(dirname "$0")" && pwd)
target=$1
mkdir -p "$target"
if [ -f "$target/.installed" ] && cmp -s "$source_dir/package-lock.json" "$target/package-lock.json"; then
  exit 0
fi
rm -f "$target/.installed"
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$target/"
cd "$target"
# No install scripts: nothing here needs one, and no browser is ever downloaded (the tests
# drive Debian's /usr/bin/chromium through puppeteer-core).
npm ci --no-audit --no-fund --ignore-scripts
touch .installed
