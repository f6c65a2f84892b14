#!/usr/bin/env bash
# Runs inside with_wm.sh: a session bus with the accessibility bus switched on, as a screen reader
# does, then the workshop driver. Usage: workshop_real.sh PROGRAM CLI
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
exec timeout 100 dbus-run-session -- bash -c '
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
    exec /usr/bin/python3 "$0" "$@"' "$here/drive_werkstatt.py" "$@"
