#!/usr/bin/env bash
# Checks the package made by build_package.sh: control fields, the files it installs, the
# desktop entry and metainfo as validated by their Debian tools, and the icon sizes.
# Usage: check_package.sh <package folder> <version> <with cli 0|1> <resources folder>
set -euo pipefail
dir="$1"
version="$2"
with_cli="$3"
resources="$4"
here="$(cd "$(dirname "$0")" && pwd)"
deb="$(ls "$dir"/morvalit_*.deb)"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# name | control field | extended regular expression its value must match
fields=(
    "package name|Package|^morvalit$"
    "version|Version|^${version//./\\.}$"
    "architecture|Architecture|^$(dpkg --print-architecture)$"
    "Qt from shlibdeps|Depends|(^|, )libqt6widgets6 \\(>= [0-9]"
    "C library from shlibdeps|Depends|(^|, )libc6 \\(>= [0-9]"
    "C++ library from shlibdeps|Depends|(^|, )libstdc\\+\\+6 \\(>= [0-9]"
    "stand-in face|Depends|(^|, )fonts-open-sans(,|$)"
    "xcb platform plugin|Depends|(^|, )qt6-qpa-plugins(,|$)"
    "Qt's own texts in German|Depends|(^|, )qt6-translations-l10n(,|$)"
    "section|Section|^education$"
    "maintainer with address|Maintainer|^[^<]+ <[^@ ]+@[^> ]+>$"
    "description|Description|turning-grille"
)
for row in "${fields[@]}"; do
    IFS='|' read -r name field pattern <<<"$row"
    value="$(dpkg-deb --field "$deb" "$field")"
    grep -Eq -- "$pattern" <<<"$value" || fail "$name: $field is '$value'"
done

# name | path in the package
files=(
    "window program|usr/bin/morvalit"
    "desktop entry|usr/share/applications/morvalit.desktop"
    "metainfo|usr/share/metainfo/org.morvalit.Morvalit.metainfo.xml"
    "workshop desktop entry|usr/share/applications/morvalit-werkstatt.desktop"
    "workshop metainfo|usr/share/metainfo/org.morvalit.Werkstatt.metainfo.xml"
    "scalable icon|usr/share/icons/hicolor/scalable/apps/morvalit.svg"
    "legacy pixmap|usr/share/pixmaps/morvalit.xpm"
    "copyright|usr/share/doc/morvalit/copyright"
    "changelog|usr/share/doc/morvalit/changelog.gz"
    "manual page|usr/share/man/man1/morvalit.1.gz"
)
for size in 16 22 24 32 48 64 128 256; do
    files+=("${size}px icon|usr/share/icons/hicolor/${size}x${size}/apps/morvalit.png")
done
if [ "$with_cli" = 1 ]; then
    files+=("command-line program|usr/bin/morvalit-cli"
            "its man page|usr/share/man/man1/morvalit-cli.1.gz"
            "its class-set program|usr/libexec/morvalit/morvalit-class-set")
fi
listing="$(dpkg-deb --contents "$deb")"
for row in "${files[@]}"; do
    IFS='|' read -r name path <<<"$row"
    grep -Eq -- " \./$path$" <<<"$listing" || fail "$name: no $path"
done
grep -Ev '^[-dlrwxs]+ root/root ' <<<"$listing" | sed 's/^/not owned by root: /' | grep . >&2 &&
    fail "files not owned by root"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
file -b "$root/usr/bin/morvalit" | grep -q 'ELF.*, stripped' || fail "usr/bin/morvalit is not stripped"
grep -Eq '^Exec=morvalit$' "$root/usr/share/applications/morvalit.desktop" ||
    fail "the desktop entry does not start morvalit from the PATH"
desktop-file-validate "$root/usr/share/applications/morvalit.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.morvalit.Morvalit.metainfo.xml" ||
    fail "appstreamcli validate"
grep -Eq '^Exec=morvalit --werkstatt$' "$root/usr/share/applications/morvalit-werkstatt.desktop" ||
    fail "the workshop's desktop entry does not start morvalit --werkstatt"
desktop-file-validate "$root/usr/share/applications/morvalit-werkstatt.desktop" ||
    fail "desktop-file-validate of the workshop's entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.morvalit.Werkstatt.metainfo.xml" ||
    fail "appstreamcli validate of the workshop's metainfo"
/usr/bin/python3 "$here/check_icons.py" "$root/usr/share/icons/hicolor" "$resources/morvalit.xpm" ||
    fail "icons"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package $deb: fields, files, desktop entry, metainfo and icons as expected"
