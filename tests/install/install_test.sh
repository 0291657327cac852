#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIR CMAKE CPACK CHECKER
# Installs the build into a temporary prefix and checks that the program, its desktop entry and
# its icon are where a desktop looks for them, and that the installed program starts and shows
# its chart in a window under Xvfb; then builds the Debian package and checks what it holds
# and depends on.
set -euo pipefail
build=$1
cmake=$2
cpack=$3
checker=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install test: $*" >&2
  exit 1
}

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/flystar" ] || fail "no program in bin"
entry=$prefix/share/applications/flystar.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Name=挨星' "$entry" || fail "the entry is not named 挨星"
grep -qx 'Exec=flystar' "$entry" || fail "the entry does not start flystar"
grep -qE '^Categories=.*(Education|Utility);' "$entry" || fail "the entry is in no menu category"
icon=$prefix/share/icons/hicolor/scalable/apps/flystar.svg
grep -q '<svg' "$icon" || fail "no SVG icon"
grep -qx 'Icon=flystar' "$entry" || fail "the entry names another icon"

"$here/../window/window_test.sh" "$prefix/bin/flystar" "$checker" "$work/installed.png"

(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/flystar ./usr/share/applications/flystar.desktop \
  ./usr/share/icons/hicolor/scalable/apps/flystar.svg; do
  grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-noto-cjk; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done
if grep -q -- '-dev' <<<"$depends"; then fail "the package depends on a -dev package: $depends"; fi
echo "install test: installed and packaged ($(basename "$deb")); depends on: $depends"
