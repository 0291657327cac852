#!/usr/bin/env bash
# Usage: completion_test.sh PROGRAM COMPLETION MANPAGE
# The bash completion offers what the program takes, and the manual page describes it: every
# long option of `--help` is completed and has its entry in the manual; the mountains completed
# are the program's 24 in its own compass order; each value list completes by prefix.
set -euo pipefail
program=$1
completion=$2
manpage=$3

fail() {
  echo "completion test: $*" >&2
  exit 1
}

# shellcheck source=/dev/null
source "$completion"
# What the completion offers for the command line typed so far, the last word being completed,
# one a line.
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _flystar
  printf '%s\n' "${COMPREPLY[@]}"
}
expect() { # expect WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

options=$(env -u LANG "$program" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[ -n "$options" ] || fail "no options read from --help"
offered=$(complete_line flystar --)
# The manual's options: in its OPTIONS section, the line after each .TP names the option that
# the paragraph describes.
entries=$(awk '/^\.SH/ { section = $2 } section == "OPTIONS" && previous == ".TP" { print }
  { previous = $0 }' "$manpage")
while read -r option; do
  grep -qxF -- "$option" <<<"$offered" || fail "$option is not completed"
  # The manual writes each hyphen of an option as \- (a minus sign, not a hyphen).
  roff=$(sed 's/-/\\\\-/g' <<<"$option")
  grep -qE -- "^\.B[IR]? (.* )?$roff( |$)" <<<"$entries" || fail "$option has no entry in the manual page"
done <<<"$options"
# And nothing completed that the program does not take.
while read -r option; do
  grep -qxF -- "$option" <<<"$options" || fail "$option is completed but not in --help"
done <<<"$offered"

# The 24 sittings as the program lists them, in its compass order, then `all`.
sittings=$(env -u LANG "$program" --year 113 --sitting all --format json |
  grep -oE '^\{"year":113,"sitting":"[^"]+"' | sed -E 's/.*"sitting":"([^"]+)"/\1/')
expect "the sittings" "$(printf '%s\nall' "$sittings")" "$(complete_line flystar --sitting '')"
[ "$(wc -l <<<"$sittings")" -eq 24 ] || fail "the program listed $(wc -l <<<"$sittings") sittings"

expect "formats by prefix" "$(printf 'png\npdf\nplan')" "$(complete_line flystar --format p)"
expect "orientations by prefix" "$(printf 'south-up\nsitting-up')" \
  "$(complete_line flystar --year 113 --orientation s)"
expect "options by prefix" "$(printf -- '--sitting\n--sitting-bearing\n--size')" \
  "$(complete_line flystar --si | LC_ALL=C sort)"

# Case files and folders where a case is asked for, not other files.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cases"
touch "$work/lin.flystar" "$work/notes.txt"
expect "case files" "$(printf '%s\n' "$work/cases" "$work/lin.flystar")" \
  "$(complete_line flystar "$work/" | LC_ALL=C sort)"
echo "completion test: $(wc -l <<<"$options") options completed and in the manual"
