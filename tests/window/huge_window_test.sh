#!/usr/bin/env bash
# Usage: huge_window_test.sh PROGRAM MOST_KIB
# Without a window manager any X client can size a window far past the screen. The program must
# answer by sizing its window back within the screens, and its memory must stay below MOST_KIB
# at its peak (0: not checked, as under a sanitizer, whose own memory would be counted).
set -euo pipefail
if [ "${1:-}" != --on-display ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --on-display "$@"
fi
program=$2
most=$3

fail() {
  echo "huge window test: $*" >&2
  exit 1
}

"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
  fail "no window appeared"
xdotool windowsize "$window" 32000 32000

# The X server has taken the size; the program sees it and sizes the window back.
for _ in $(seq 300); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "$WIDTH" -le 1280 ] && [ "$HEIGHT" -le 1024 ]; then
    break
  fi
  kill -0 "$pid" 2>/dev/null || fail "the program ended"
  sleep 0.1
done
[ "$WIDTH" -le 1280 ] && [ "$HEIGHT" -le 1024 ] ||
  fail "the window stayed ${WIDTH} x ${HEIGHT}, larger than the 1280 x 1024 screen"

peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
echo "huge window test: sized back to ${WIDTH} x ${HEIGHT}; peak memory ${peak} kB"
if [ "$most" -gt 0 ] && [ "$peak" -gt "$most" ]; then
  fail "the program's memory peaked at ${peak} kB, more than ${most} kB"
fi
