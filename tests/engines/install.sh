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
# drive Debian's /usr/bin/chromium through puppeteer-core). A cold install takes about ten
# seconds, but a download that stalls mid-body is never given up by npm itself (one once hung
# for an hour and a half), so each try has a deadline and a stalled one is tried again.
# --prefer-offline takes what npm's cache already holds without asking the registry again.
tries=3
try=1
while :; do
  if timeout -k 10 180 npm ci --no-audit --no-fund --ignore-scripts --prefer-offline \
      --fetch-timeout=60000 --fetch-retries=3; then
    touch .installed
    exit 0
  fi
  if [ "$try" -ge "$tries" ]; then
    echo "engines: npm ci did not finish in $tries tries; the engine tests need its packages" >&2
    exit 1
  fi
  echo "engines: npm ci did not finish (try $try of $tries); trying again" >&2
  try=$((try + 1))
  rm -rf node_modules
done
