#!/usr/bin/env bash
# Started without any display, the program says so in one line on standard error and exits
# with 1.
set -uo pipefail
program="$1"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$err" >/dev/null
status=$?
expected="no graphical display: start Morvalit in a desktop session"
if [ "$status" -ne 1 ] || [ "$(cat "$err")" != "$expected" ]; then
    echo "exit status $status, standard error:" >&2
    cat "$err" >&2
    exit 1
fi
echo "without a display: exit status 1 and the one line"
