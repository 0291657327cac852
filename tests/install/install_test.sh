#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIR CMAKE CPACK CHECKER
# Installs the build into a temporary prefix and checks that the program, its desktop entry, its
# icon, the case file's type, its AppStream metadata, its manual page and its bash completion are
# where a desktop looks for them and valid, and that the installed
# program starts and shows its chart in a window under Xvfb; then builds the Debian package and
# checks what it holds and that it depends on the package of every library the program links.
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
grep -qx 'Exec=flystar %f' "$entry" || fail "the entry does not start flystar with a file"
grep -qE '^Categories=.*(Education|Utility);' "$entry" || fail "the entry is in no menu category"
icon=$prefix/share/icons/hicolor/scalable/apps/flystar.svg
grep -q '<svg' "$icon" || fail "no SVG icon"
grep -qx 'Icon=flystar' "$entry" || fail "the entry names another icon"

# The case file's type: its shared-mime-info entry is installed where the desktop's database is
# built from, the database built from it maps *.flystar and the case's content to it, and the
# desktop entry says the program opens it.
case_type=application/x-flystar-case
[ -f "$prefix/share/mime/packages/flystar-case.xml" ] || fail "no shared-mime-info entry for cases"
grep -qx "MimeType=$case_type;" "$entry" || fail "the entry does not open case files"
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" || fail "update-mime-database refuses the case file's type"
grep -qxF "50:$case_type:*.flystar" "$work/mime/globs2" || fail "*.flystar is not a case file"
grep -qaF "[50:$case_type]" "$work/mime/magic" || fail "a case is not known by its content"

# What a software centre lists: AppStream metadata that its validator passes (offline: the
# screenshot's address is not fetched), naming the desktop entry and the case file's type.
metainfo=$prefix/share/metainfo/org.flystar.flystar.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli refuses the metadata"
grep -qF '<launchable type="desktop-id">flystar.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not name the desktop entry"
grep -qF "<mediatype>$case_type</mediatype>" "$metainfo" || fail "the metadata lacks the case file's type"
grep -qE '<screenshot type="default">' "$metainfo" || fail "the metadata has no screenshot"

# The manual page, compressed, that man finds under the prefix and that groff reads without a
# warning; and the bash completion where bash-completion loads it from.
manpage=$prefix/share/man/man1/flystar.1.gz
[ -f "$manpage" ] || fail "no manual page"
zcat "$manpage" | groff -k -man -ww -z -Tutf8 2>"$work/groff" && [ ! -s "$work/groff" ] ||
  fail "groff warns on the manual page: $(cat "$work/groff")"
LANG=C.UTF-8 MANPATH=$prefix/share/man man flystar 2>/dev/null | grep -qF 'flystar - draw the flying-star chart' ||
  fail "man does not show flystar(1)"
completion=$prefix/share/bash-completion/completions/flystar
[ -f "$completion" ] || fail "no bash completion"
bash -c 'source "$1" && complete -p flystar' _ "$completion" | grep -qF -- '-F _flystar flystar' ||
  fail "the bash completion does not complete flystar"

"$here/../window/window_test.sh" "$prefix/bin/flystar" "$checker" "$work/installed.png"

# The installed program's command line needs no display: a chart as text, and as a picture.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/flystar")
text=$("${headless[@]}" --year 113 --sitting 丙) || fail "the command line failed"
grep -qF '民國113年 坐丙向壬 九運' <<<"$text" || fail "the command line's text lacks the chart: $text"
"${headless[@]}" --year 113 --sitting 丙 --output "$work/installed-cli.png" ||
  fail "the command line wrote no picture"
[ "$(head -c 4 "$work/installed-cli.png" | tail -c 3)" = PNG ] ||
  fail "the command line's picture is no PNG"

(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/flystar ./usr/share/applications/flystar.desktop \
  ./usr/share/icons/hicolor/scalable/apps/flystar.svg ./usr/share/mime/packages/flystar-case.xml \
  ./usr/share/metainfo/org.flystar.flystar.metainfo.xml ./usr/share/man/man1/flystar.1.gz \
  ./usr/share/bash-completion/completions/flystar; do
  grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
# Whether Depends names the package outright: "name" or "name (version)", not as one alternative
# of several. Compared as text, since package names hold regex characters (libstdc++6).
depends_on() {
  tr ',' '\n' <<<"$depends" | awk 'NF == 1 || $2 ~ /^\(/ { print $1 }' | grep -qxF -- "$1"
}
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-noto-cjk qt6-translations-l10n tzdata; do
  depends_on "$package" || fail "the package does not depend on $package"
done
# The package that ships a file. /lib is /usr/lib on Debian, but dpkg knows each file by the one
# path its package gave (libc6's under /lib, Qt's under /usr/lib), and ldd may give either, or a
# link to the versioned file: all of those spellings are tried.
owner_of() {
  local file spelling
  for file in "$1" "$(readlink -f "$1")"; do
    for spelling in "${file#/usr}" "/usr${file#/usr}"; do
      if dpkg -S "$spelling" >"$work/owner" 2>/dev/null; then
        head -n 1 "$work/owner" | cut -d: -f1 | cut -d, -f1
        return 0
      fi
    done
  done
  return 1
}
# Installed from the package on a clean machine, the program starts only if every library it
# links comes with a package in Depends. Those are read from the installed program itself (its
# NEEDED entries, where ldd finds each, and the package dpkg says owns that file), so a library
# the program comes to link is checked too. Libraries these load in turn come with the
# dependencies of their own packages.
objdump -p "$prefix/bin/flystar" | awk '$1 == "NEEDED" { print $2 }' >"$work/needed"
[ -s "$work/needed" ] || fail "no linked libraries found in the installed program"
ldd "$prefix/bin/flystar" >"$work/ldd"
while read -r library; do
  path=$(awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3 }' "$work/ldd")
  if [ -z "$path" ] || [ ! -e "$path" ]; then
    fail "ldd does not find $library for the installed program"
  fi
  owner=$(owner_of "$path") || fail "$library ($path) comes from no Debian package"
  depends_on "$owner" || fail "the program links $library from $owner, which the package does not depend on: $depends"
done <"$work/needed"
if grep -q -- '-dev' <<<"$depends"; then fail "the package depends on a -dev package: $depends"; fi
echo "install test: installed and packaged ($(basename "$deb")); depends on: $depends"
