#!/bin/sh
# Installs the engines pinned by package-lock.json into the folder $1 (in the build folder)
# with npm ci, unless that folder already holds an install of this very lock. scripts/setup runs
# it for ./build; ctest runs it again as the engine tests' fixture, where it finds the install
# in place (or makes it for a build folder of another name). npm itself comes from scripts/setup.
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
