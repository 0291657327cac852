#!/usr/bin/env bash
# Usage: window_test.sh PROGRAM CHECKER SCREENSHOT.png
# Starts the built program in a real X window on a virtual screen, with its clock on a day of
# ROC 113, saves a screenshot of the window, and checks the window's title and the chart in its
# pixels. Run in any locale: the title is compared as UTF-8 bytes, as the program sets it.
set -euo pipefail
program=$1
checker=$2
screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
# faketime preloads its library ahead of a sanitizer's runtime, which is harmless here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# The faketime command forks the program and waits for it, so the process it starts is not the
# program: the window could not be found by its pid, and ending faketime would leave the program
# running until Xvfb went away. Its library is preloaded straight instead; faketime itself says
# where the library is.
day='@2024-06-01 12:00:00'
preload=$(faketime -f "$day" printenv LD_PRELOAD)
faked=$(env -u FAKETIME_SHARED LD_PRELOAD="$preload" FAKETIME="$day" date +%F)
[ "$faked" = 2024-06-01 ] || {
  echo "window test: preloading $preload does not set the clock (date says $faked)" >&2
  exit 1
}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/../../scripts/window-screenshot" "$screenshot" \
  env -u FAKETIME_SHARED LD_PRELOAD="$preload" FAKETIME="$day" "$program" | tee "$log"
grep -qF 'the window "挨星" of process' "$log" || {
  echo "window test: the window is not titled 挨星" >&2
  exit 1
}
"$checker" "$screenshot"
