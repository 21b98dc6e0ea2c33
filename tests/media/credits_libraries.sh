#!/bin/bash
# The credits' "Built with" line names only libraries the game links: a library dropped from the
# build must leave the credits too. Usage: credits_libraries.sh ART_TITLES_CPP GAME_EXECUTABLE
set -u
line=$(grep -o '{"Built with", "[^"]*"}' "$1" | sed -E 's/.*, "([^"]*)"\}/\1/')
[ -n "$line" ] || { echo "no Built with line in $1"; exit 1; }
linked=$(ldd "$2") || { echo "ldd failed on $2"; exit 1; }
status=0
IFS=',' read -ra names <<< "$line"
for name in "${names[@]}"; do
  name=$(echo "$name" | sed -E 's/^ +| +$//g')
  case "$name" in
    SDL2) so='libSDL2-2.0' ;;
    SDL2_ttf) so='libSDL2_ttf' ;;
    SDL2_image) so='libSDL2_image' ;;
    SDL2_mixer) so='libSDL2_mixer' ;;
    libpng) so='libpng' ;;
    libjpeg) so='libjpeg' ;;
    zstd) so='libzstd' ;;
    OpenSSL) so='libssl' ;;
    'MariaDB Connector/C') so='libmariadb' ;;
    *) echo "the credits name '$name', which this test does not know"; status=1; continue ;;
  esac
  grep -q "$so" <<< "$linked" || { echo "the credits name '$name' but the game does not link $so"; status=1; }
done
exit $status
