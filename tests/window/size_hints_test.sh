#!/usr/bin/env bash
# Usage: size_hints_test.sh PROGRAM SCALE MIN_WIDTH MIN_HEIGHT
# Starts the program in a real X window under Xvfb at QT_SCALE_FACTOR SCALE and checks the
# smallest size it tells the window manager (WM_NORMAL_HINTS): MIN_WIDTH x MIN_HEIGHT in the
# window's logical pixels, so the scaled size in the screen's pixels, within a pixel of rounding.
set -euo pipefail
if [ "${1:-}" != --on-display ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --on-display "$@"
fi
program=$2
scale=$3
width=$4
height=$5

fail() {
  echo "size hints test: $*" >&2
  exit 1
}

QT_SCALE_FACTOR=$scale "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
  fail "no window appeared"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
read -r told_width told_height < <(
  sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
[ -n "${told_width:-}" ] || fail "the window tells no minimum size"

# The scaled size, rounded either way.
expect() {
  awk -v logical="$1" -v scale="$scale" -v told="$2" \
    'BEGIN { low = int(logical * scale); exit !(told >= low && told <= low + 1) }'
}
expect "$width" "$told_width" ||
  fail "the minimum width told is $told_width, not $width x $scale"
expect "$height" "$told_height" ||
  fail "the minimum height told is $told_height, not $height x $scale"
echo "size hints test: the minimum told is $told_width x $told_height at scale $scale"
