#!/usr/bin/env bash
# Builds the Debian package from a configured and built folder (build/ by default), prints what it
# depends on, and has lintian check it when lintian is installed (errors fail).
#   scripts/package.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rm -f "$build"/velmora_*.deb
(cd "$build" && cpack -G DEB > "$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/velmora_*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Section Depends Recommends
# The dependencies come from the libraries the game links; without them the package is no use.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libsdl2-2.0-0 libmariadb3 libssl3; do
  grep -q "\b$library" <<< "$depends" || { echo "the package does not depend on $library" >&2; exit 1; }
done
if command -v lintian > /dev/null; then
  # lintian warns that it runs as root on a root-only machine; its findings are what count.
  lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2)
  echo "lintian: no errors"
fi
