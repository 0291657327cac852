#!/usr/bin/env bash
# Usage: window_test.sh PROGRAM CHECKER SCREENSHOT.png
# Starts the built program in a real X window on a virtual screen, with its clock on a day of
# ROC 113, saves a screenshot of the window and checks the chart in its pixels.
set -euo pipefail
program=$1
checker=$2
screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
# faketime preloads its library ahead of a sanitizer's runtime, which is harmless here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/../../scripts/window-screenshot" "$screenshot" \
  faketime -f '@2024-06-01 12:00:00' "$program"
echo "screenshot: $screenshot"
"$checker" "$screenshot"
