#!/usr/bin/env bash
# Installs into a scratch prefix and checks what lands where: the program in bin/, the pictures,
# the desktop entry and metadata (through their validators when installed), the icons at their
# sizes, the manual pages; no tools unless their component is asked for; and the installed
# program's command line, with the folders it reports.
#   installed_files.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null

for file in bin/velmora bin/velmora-lobby-server games/velmora \
  share/applications/org.velmora.Velmora.desktop share/metainfo/org.velmora.Velmora.metainfo.xml \
  share/man/man6/velmora.6.gz share/man/man6/velmora-lobby-server.6.gz \
  share/doc/velmora/copyright share/doc/velmora/changelog.gz; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for media in cards back misc units help pb ps; do
  [ -s "$prefix/share/velmora/Media/$media.dat" ] || fail "Media/$media.dat is not installed"
done
# Each icon is a PNG of its folder's size.
for size in 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/velmora.png
  [ -f "$icon" ] || fail "no ${size} px icon"
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24)
assert d[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", d[16:24]))' "$icon") ||
    fail "$icon is not a PNG"
  [ "$got" = "${size}x${size}" ] || fail "$icon is $got"
done
for tool in velmora-script velmora-sim velmora-lobbytext mkmedia; do
  [ ! -e "$prefix/bin/$tool" ] || fail "$tool is in a plain install"
done
cmake --install "$build" --prefix "$work/tools" --component tools > /dev/null
[ -x "$work/tools/bin/velmora-script" ] || fail "the tools component lacks velmora-script"

if command -v desktop-file-validate > /dev/null; then
  out=$(desktop-file-validate "$prefix/share/applications/org.velmora.Velmora.desktop" 2>&1) ||
    fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  echo "desktop-file-validate is missing; the desktop entry is not validated"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.velmora.Velmora.metainfo.xml" ||
    fail "appstreamcli rejected the metadata"
else
  echo "appstreamcli is missing; the metadata is not validated"
fi
if command -v man > /dev/null; then
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/velmora.6.gz" 2>&1 \
    > /dev/null) || fail "man: $out"
  [ -z "$out" ] || fail "the manual page has troff warnings: $out"
fi

# The installed program's command line.
game=$prefix/bin/velmora
"$game" --version | grep -qx 'velmora [0-9.]*' || fail "--version"
"$game" --help | grep -q -- '--port N' || fail "--help does not name --port N"
"$game" --help | grep -q -- '--paths' || fail "--help does not name --paths"
set +e
"$game" --no-such-option > "$work/out" 2> "$work/err"
status=$?
set -e
[ "$status" = 2 ] || fail "an unknown option exits $status, not 2"
[ ! -s "$work/out" ] && grep -q '^Usage: velmora' "$work/err" || fail "an unknown option gives no usage"
# Installed, it keeps its files in the XDG data folder and reads the installed pictures.
paths=$(env -u XDG_DATA_HOME HOME="$work/home" "$game" --paths)
grep -qF "$work/home/.local/share/velmora/" <<< "$paths" || fail "--paths: $paths"
grep -qF "$prefix/share/velmora/Media/" <<< "$paths" || fail "--paths: $paths"
paths=$(XDG_DATA_HOME="$work/xdg" HOME="$work/home" "$game" --paths)
grep -qF "$work/xdg/velmora/" <<< "$paths" || fail "--paths with XDG_DATA_HOME: $paths"
[ ! -e "$work/home" ] && [ ! -e "$work/xdg" ] || fail "--paths made a folder"
# In its build folder, beside Media/, it keeps everything there.
"$build/velmora" --paths | grep -qF "$(cd "$build" && pwd)/Media/" || fail "the build folder's --paths"
echo "installed files in place"
