#!/usr/bin/env bash
# Runs a Qt test program as a screen reader's session would see it: its own session bus with the
# accessibility bus switched on, on its own Xvfb display under openbox, so that Qt reports to
# assistive tools. Usage: with_bus.sh PROGRAM [ARGS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${MORVALIT_IN_BUS:-}" != 1 ]; then
    MORVALIT_IN_BUS=1 exec timeout 60 dbus-run-session -- "$0" "$@"
fi
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
"$here/../window/with_wm.sh" "$@"
