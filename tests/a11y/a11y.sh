#!/usr/bin/env bash
# Starts the real program on its own Xvfb display with its own session bus, switches on the
# accessibility bus as a screen reader does, and reads the window through AT-SPI.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../support/xvfb.sh"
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
