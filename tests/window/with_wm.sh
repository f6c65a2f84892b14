#!/usr/bin/env bash
# Runs a program on its own Xvfb display under the openbox window manager, so that resizes go
# through a real window manager with its late confirmations. Usage: with_wm.sh PROGRAM [ARGS...]
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../support/xvfb.sh"
export QT_QPA_PLATFORM=xcb

openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
if [ ! -e "$work/wm-ready" ]; then
    echo "openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

"$@"
