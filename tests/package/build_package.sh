#!/usr/bin/env bash
# Makes the Debian package of the built tree with cpack, alone in the given folder.
set -euo pipefail
build="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}
rm -rf "$out/_CPack_Packages"
debs=("$out"/morvalit_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one morvalit_*.deb in $out, found: ${debs[*]}" >&2
    exit 1
fi
echo "made ${debs[0]}"
