#!/usr/bin/env bash
# The package is refused where dpkg-shlibdeps or file is missing (it would lack its library
# dependencies), and made where both are found.
# Usage: require_shlibdeps.sh <cmake> <packaging/RequireShlibdeps.cmake>
set -uo pipefail
cmake="$1"
script="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

for tool in dpkg-shlibdeps file; do
    # a PATH with every tool but this one
    mkdir -p "$scratch/without-$tool"
    for other in dpkg-shlibdeps file; do
        [ "$other" = "$tool" ] || ln -s "$(command -v "$other")" "$scratch/without-$tool/$other"
    done
    if PATH="$scratch/without-$tool" "$cmake" -P "$script" 2>"$scratch/err"; then
        echo "FAIL: without $tool the package was not refused" >&2
        failures=$((failures + 1))
    elif ! grep -q "$tool is missing" "$scratch/err"; then
        echo "FAIL: without $tool the refusal does not name it:" >&2
        cat "$scratch/err" >&2
        failures=$((failures + 1))
    fi
done
if ! "$cmake" -P "$script"; then
    echo "FAIL: refused although dpkg-shlibdeps and file are installed" >&2
    failures=$((failures + 1))
fi
[ $failures -eq 0 ] || exit 1
echo "the package is refused without dpkg-shlibdeps or file"
