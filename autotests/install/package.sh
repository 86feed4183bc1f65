#!/usr/bin/env bash
# Builds the Debian package from a build folder with CPack and checks it: the file name, exactly
# the files of installed-files.txt under /usr, a stripped binary, and fields that pull only what
# runs the program: the linked libraries (found by dpkg-shlibdeps), Qt's platform plugin and the
# fonts, and nothing for building or testing. Prints the package's path.
# Usage: package.sh <build folder> [output folder]   (default: a temporary folder, removed)
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

out="${2:-$work/out}"
mkdir -p "$out"
out=$(realpath "$out")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$out/zorvan_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack.log")"
rm -rf "$out/_CPack_Packages"
[ -f "$deb" ] || fail "no $deb: $(ls "$out")"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort \
    >"$work/found"
LC_ALL=C sort "$here/installed-files.txt" >"$work/expected"
diff -u "$work/expected" "$work/found" >&2 \
    || fail "the package's files differ from installed-files.txt"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/zorvan" | grep -q ', stripped' || fail "the packed binary is not stripped"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zorvan ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
# Package names alone, without versions and alternatives' bars.
names() { tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | grep -v '^$' || true; }
depends=$(field Depends | names)
# A library may carry its release's new name: Debian 13 renamed the libraries it moved to a 64-bit
# time_t (libqt6core6t64 where Debian 12 has libqt6core6).
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
    libfontconfig1; do
    grep -qxE "$needed(t64)?" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
for needed in qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
# Matched from the name's start, so a renamed library (libqt6test6t64) is caught as well.
building='-dev$|^(cmake|ninja-build|build-essential|gcc|g\+\+|clang|pkg-config|dpkg-dev'
# Qt SVG's library is there for the SVG generator (pictures saved as SVG); its image plugin is not.
building+='|xvfb|xauth|xdotool|xclip|imagemagick|poppler-utils|libqt6test6|qt6-svg-plugins'
building+='|desktop-file-utils|appstream)'
if grep -E -e "$building" <<<"$depends"; then
    fail "Depends pulls what only building or testing needs: $(field Depends)"
fi
for recommended in qt6-translations-l10n qt6-wayland; do
    field Recommends | names | grep -qx "$recommended" || fail "Recommends: $(field Recommends)"
done
echo "$deb"
