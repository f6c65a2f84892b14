#!/usr/bin/env bash
# Runs inside the test's session bus: turns accessibility on, starts the program, gives its
# window the input focus and runs the reader. Usage: session.sh WORK READER TITLE PROGRAM [ARGS...]
set -euo pipefail
work="$1"
reader="$2"
title="$3"
shift 3
here="$(cd "$(dirname "$0")" && pwd)"

# What a screen reader does at its start: the bus launcher then tells every toolkit to join.
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

"$@" 2>"$work/program.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
window="$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)"
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/$reader"
