#!/usr/bin/env bash
# Starts the real program on its own Xvfb display with its own session bus, switches on the
# accessibility bus as a screen reader does, and reads the window through AT-SPI.
# Usage: a11y.sh READER TITLE PROGRAM [ARGS...]: READER (a script here) reads the window whose
# title is TITLE.
set -euo pipefail
reader="$1"
title="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../support/xvfb.sh"
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

status=0
timeout 100 dbus-run-session -- "$here/session.sh" "$work" "$reader" "$title" "$@" 2>"$work/session.log" ||
    status=$?
if [ "$status" -ne 0 ]; then
    echo "--- session (status $status)"
    grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        "$work/session.log" || true
    echo "--- program"
    cat "$work/program.log" 2>/dev/null || true
fi
exit "$status"
