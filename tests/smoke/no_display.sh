#!/usr/bin/env bash
# How the program starts where it cannot open a window: --help and --version answer without a
# display; without a display, or with one that cannot be reached, one line on standard error and
# exit status 1.
set -uo pipefail
program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# name | environment | arguments | expected status | first line of standard output (regex; empty:
# no output) | standard error
cases=(
    "no display|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM||1||no graphical display: start Morvalit in a desktop session"
    "help without display|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|--help|0|^Usage: morvalit|"
    "version without display|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|--version|0|^morvalit [0-9]+\.[0-9]+$|"
    "unreachable display|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711||1||morvalit: the graphical display :4711 could not be opened"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name environment arguments status_expected out_expected err_expected <<<"$row"
    # shellcheck disable=SC2086 # one option or assignment per word
    env $environment "$program" $arguments >"$scratch/out" 2>"$scratch/err"
    status=$?
    if [ -z "$out_expected" ]; then
        out_ok=$([ -s "$scratch/out" ] && echo no || echo yes)
    else
        out_ok=$(head -1 "$scratch/out" | grep -Eq -- "$out_expected" && echo yes || echo no)
    fi
    if [ "$status" -ne "$status_expected" ] || [ "$out_ok" != yes ] ||
        [ "$(cat "$scratch/err")" != "$err_expected" ]; then
        echo "FAIL $name: exit status $status, standard output and error:" >&2
        cat "$scratch/out" "$scratch/err" >&2
        failures=$((failures + 1))
    fi
done

env -u DISPLAY "$program" --help >/dev/full 2>"$scratch/err"
status=$?
if [ "$status" -ne 1 ] || ! grep -q "cannot write" "$scratch/err"; then
    echo "FAIL help into a full disk: exit status $status" >&2
    failures=$((failures + 1))
fi

[ $failures -eq 0 ] || exit 1
echo "without a usable display: help, version and the one-line refusals as expected"
