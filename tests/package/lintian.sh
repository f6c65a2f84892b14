#!/usr/bin/env bash
# Runs lintian over the package and shows what it says; an error (exit status 1) or a failed run
# fails the test, warnings do not.
set -uo pipefail
deb="$(ls "$1"/morvalit_*.deb)" || exit 1
lintian --no-cfg --fail-on error "$deb"
status=$?
if [ $status -ne 0 ]; then
    echo "lintian exited with status $status" >&2
    exit 1
fi
