#!/usr/bin/env bash
# Starts the real program on its own Xvfb display with its own session bus, switches on the
# accessibility bus as a screen reader does, and reads the window through AT-SPI.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

status=0
timeout 100 dbus-run-session -- "$here/session.sh" "$program" "$work" 2>"$work/session.log" ||
    status=$?
if [ "$status" -ne 0 ]; then
    echo "--- session (status $status)"
    grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        "$work/session.log" || true
    echo "--- program"
    cat "$work/program.log" 2>/dev/null || true
fi
exit "$status"
