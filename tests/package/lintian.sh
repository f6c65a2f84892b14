#!/usr/bin/env bash
# Runs lintian over the package with every check, informational and pedantic ones too: any tag
# fails the test except the size of the language models under /usr/share.
set -uo pipefail
deb="$(ls "$1"/morvalit_*.deb)" || exit 1
allowed='^I: morvalit: arch-dep-package-has-big-usr-share '
output="$(lintian --no-cfg -I -E --pedantic "$deb" 2>&1)"
status=$?
echo "$output"
if [ $status -gt 1 ]; then
    echo "lintian could not run (exit status $status)" >&2
    exit 1
fi
unexpected="$(grep -E '^[EWIPXO]: ' <<<"$output" | grep -Ev "$allowed")"
if [ -n "$unexpected" ]; then
    echo "lintian tags besides the allowed size tag:" >&2
    echo "$unexpected" >&2
    exit 1
fi
echo "lintian: no tags besides the allowed ones"
