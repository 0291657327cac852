#!/usr/bin/env bash
# Usage: case_window_test.sh PROGRAM CHECKER SCREENSHOT.png
# Starts the built program with a case file as its one argument in a real X window on a virtual
# screen, and checks that the window opens on the case: its title names the client, and the
# chart is drawn at its designed place.
set -euo pipefail
program=$1
checker=$2
screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/wang.flystar" <<'CASE'
{"format":"flystar-case","version":1,"client":"王小明","site":"台北市大安區","facing_bearing":202.4,
 "sitting":null,"built":"2005-06-01","period":null,"replacement":null,"notes":""}
CASE
# Its settings (the recent cases) in the test's own folder.
XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/../../scripts/window-screenshot" "$screenshot" \
  env XDG_CONFIG_HOME="$work/config" "$program" "$work/wang.flystar" | tee "$work/log"
grep -qF 'the window "王小明 — 挨星 " of process' "$work/log" || {
  echo "case window test: the window is not titled with the client's name" >&2
  exit 1
}
"$checker" "$screenshot"
