#!/usr/bin/env bash
# Builds the Debian package from the already built tree into a temporary
# folder and checks it as a user would receive it: the control fields, the
# file list, a stripped binary that runs, the desktop entry, AppStream entry
# and manual page as their own validators see them, and the whole package as
# lintian sees it. Nothing is installed on this machine.
#
# usage: check_package.sh CPACK BUILD_FOLDER VERSION
set -uo pipefail

cpack=$1
build=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! (cd "$build" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
deb=$work/out/voltiva_${version}_amd64.deb
if [ ! -f "$deb" ]; then
    echo "FAIL: no $(basename "$deb") among: $(ls "$work/out")" >&2
    exit 1
fi

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
    local actual
    actual=$(field "$1")
    [ "$actual" = "$2" ] || fail "$1 is '$actual', expected '$2'"
}
expect_field Package voltiva
expect_field Version "$version"
expect_field Architecture amd64
expect_field Section utils
expect_field Maintainer "Voltiva developers <voltiva@example.org>"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] ||
    fail "Description has no extended text: '$description'"
# The plugins loaded at run time (Qt's Firebird driver, the embedded engine,
# the SVG icon engine), Qt's Russian words, the browser's helper process, and
# what dpkg-shlibdeps finds for the linked libraries (the workbook's
# libxlsxwriter among them).
depends=$(field Depends)
for package in libqt6sql6-ibase firebird3.0-server-core libqt6svg6 qt6-translations-l10n \
    libqt6webenginecore6-bin libqt6webenginewidgets6 libfbclient2 libpcre2-8-0 libxlsxwriter4 \
    libc6; do
    printf '%s\n' "$depends" | grep -Eq "(^|, )$package( |,|$)" ||
        fail "Depends lacks $package: $depends"
done

# The file list: the program's own files, and nothing of the tests, the
# benchmarks or the static libraries.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's#^\./#/#' >"$work/files"
for path in /usr/bin/voltiva \
    /usr/share/applications/org.example.Voltiva.desktop \
    /usr/share/metainfo/org.example.Voltiva.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/voltiva.svg \
    /usr/share/doc/voltiva/copyright \
    /usr/share/doc/voltiva/changelog.gz \
    /usr/share/man/man1/voltiva.1.gz \
    /usr/share/man/et/man1/voltiva.1.gz \
    /usr/share/man/ru/man1/voltiva.1.gz; do
    grep -qxF "$path" "$work/files" || fail "missing $path"
done
unwanted=$(grep -E '^/usr/bin/.|\.a$|\.so(\.|$)|^/usr/(lib|include|local)/|tst_|bench|fixture_portal|take_screenshots|hold_database' \
    "$work/files" | grep -vxF /usr/bin/voltiva)
[ -z "$unwanted" ] || fail "files that are not the program's: $unwanted"

mkdir "$work/root"
dpkg-deb --extract "$deb" "$work/root"
root=$work/root

# A stripped binary that still runs: --version answers without a display.
binary=$root/usr/bin/voltiva
file --brief "$binary" | grep -q ', stripped' || fail "binary not stripped: $(file --brief "$binary")"
debug_sections=$(readelf --section-headers --wide "$binary" | grep -oE '\.debug_[a-z_]+' | sort -u)
[ -z "$debug_sections" ] || fail "binary carries debug sections: $debug_sections"
# Hardened as Debian builds its packages: a position-independent executable,
# relocations read-only and bound at start, a guarded stack.
# (readelf's output is kept first: grep -q ending early would fail the pipe.)
elf=$(readelf --file-header --program-headers --dynamic --dyn-syms --wide "$binary")
grep -Eq 'Type: +DYN' <<<"$elf" || fail "binary is not position-independent"
grep -q GNU_RELRO <<<"$elf" || fail "binary has no read-only relocations"
grep -Eq 'FLAGS.*BIND_NOW' <<<"$elf" || fail "binary does not bind at start"
grep -q __stack_chk_fail <<<"$elf" || fail "binary has no stack guard"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
    "$binary" --version 2>&1)
[ "$answer" = "voltiva $version" ] || fail "--version answers '$answer', expected 'voltiva $version'"

# The desktop entry: no error, warning or hint; its icon and command exist.
desktop=$root/usr/share/applications/org.example.Voltiva.desktop
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
fi
grep -qx 'Icon=voltiva' "$desktop" || fail "desktop entry's Icon is not voltiva"
grep -qx 'Exec=voltiva' "$desktop" || fail "desktop entry's Exec is not voltiva"

# The AppStream entry: valid (errors and warnings fail), naming the desktop
# entry, with a screenshot, and this version as its newest release.
metainfo=$root/usr/share/metainfo/org.example.Voltiva.metainfo.xml
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
grep -q '<id>org.example.Voltiva</id>' "$metainfo" || fail "metainfo id is not its file name"
grep -q '<launchable type="desktop-id">org.example.Voltiva.desktop</launchable>' "$metainfo" ||
    fail "metainfo does not launch the desktop entry"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"
newest=$(grep -m1 -oE '<release version="[^"]+"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', expected '$version'"

# The manual pages render without warnings; the licence is machine-readable.
for page in man1 et/man1 ru/man1; do
    report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/$page/voltiva.1.gz" 2>&1 >/dev/null)
    [ -z "$report" ] || fail "manual page $page: $report"
    # An option with a value heads an entry of its own: without its .TP it
    # runs on as part of the entry before, which no validator minds.
    untitled=$(zcat "$root/usr/share/man/$page/voltiva.1.gz" |
        awk 'prev != ".TP" && /^\.BI \\-\\-/ {print} {prev = $0}')
    [ -z "$untitled" ] || fail "manual page $page: an option without its .TP: $untitled"
done
head -n1 "$root/usr/share/doc/voltiva/copyright" |
    grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$root/usr/share/doc/voltiva/copyright" ||
    fail "copyright does not name GPL-3+"

# Lintian, where it is installed (tools/bootstrap installs it): any error or
# warning it finds fails the package; its notes (I:) and pedantic remarks do
# not. The package's own overrides, each with its reason, travel in the
# package (/usr/share/lintian/overrides/voltiva).
if command -v lintian >/dev/null; then
    if ! report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1); then
        fail "lintian: $report"
    fi
else
    echo "lintian is not installed: the package is not checked by it" >&2
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed for $(basename "$deb")" >&2
    exit 1
fi
echo "$(basename "$deb"): $(wc -l <"$work/files") entries, all checks passed"
