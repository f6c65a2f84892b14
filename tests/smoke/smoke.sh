#!/usr/bin/env bash
# Starts the real program on its own Xvfb display, presses "Start" and checks from
# screenshots that the letter view shows letters in the four pass colours.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../support/xvfb.sh"
unset QT_QPA_PLATFORM

"$program" 2>"$work/program.log" &
pids+=($!)
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Morvalit$' | head -n 1)"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"

# "Start" lies at 256,296 and is 57 x 33 pixels.
xdotool mousemove --window "$window" 284 312 click 1
# The letters appear once the click has gone through; look for them for up to about 10 s.
deadline=$((SECONDS + 10))
while [ "$SECONDS" -lt "$deadline" ]; do
    if /usr/bin/python3 "$here/check_letters.py" "$DISPLAY" "$X" "$Y" "$PWD/smoke-screen.png" \
        >"$work/check.log"; then
        cat "$work/check.log"
        exit 0
    fi
    sleep 0.25
done
cat "$work/check.log"
exit 1
