#!/usr/bin/env bash
# Installs the program from a built tree as a package would (prefix /usr, into a scratch DESTDIR
# whose path holds a blank), checks that exactly the program's files were installed, starts the
# installed program with a GEDCOM file on its command line and sees the family imported (the start
# tests of test_app, told to start the installed program), validates the desktop entry, the
# software-centre description and the GEDCOM file type, and makes the Debian package and lists its
# files and dependencies.
#     bash scripts/test-install.sh [build folder]
# The build folder (default build-clang) holds the built program and test_app; it needs no
# sanitizers. VELMORA_START_TESTS may name another test_app that starts the installed program.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-${VELMORA_CLANG_BUILD:-build-clang}}
start_tests=${VELMORA_START_TESTS:-$build/bin/test_app}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "test-install: $*" >&2
    exit 1
}

id=org.velmora.Velmora
expected=(
    bin/velmora
    lib/velmora/velmora
    lib/velmora/Databases/velmora.mdb
    lib/velmora/Databases/velmora_template.mdb
    lib/velmora/Databases/Backgrounds/family_oak_a4.png
    lib/velmora/Databases/Backgrounds/oak_leaves_cell.png
    lib/velmora/Databases/Backgrounds/oak_leaves_emblem.png
    lib/velmora/Databases/Backgrounds/oak_leaves_preview.png
    lib/velmora/Databases/Backgrounds/oak_leaves_tile.png
    lib/velmora/Databases/Backgrounds/oak_leaves_title.png
    lib/velmora/Loc/Tribora.xml
    lib/velmora/Loc/about/about.html
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    share/mime/packages/velmora.xml
)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
expected_list=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)

echo "== install into $scratch/root"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr --component velmora
usr="$scratch/root/usr"
installed=$(cd "$usr" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
if [ "$installed" != "$expected_list" ]; then
    diff <(echo "$expected_list") <(echo "$installed") >&2 || true
    fail "the installed files differ from the program's (< expected, > installed)"
fi
if [ ! -L "$usr/bin/velmora" ] || [ "$(readlink "$usr/bin/velmora")" != ../lib/velmora/velmora ]; then
    fail "bin/velmora is no relative link to lib/velmora/velmora"
fi
[ -x "$usr/lib/velmora/velmora" ] || fail "the installed program cannot be run"
for size in "${sizes[@]}"; do
    [ "$(identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon has another size"
done

echo "== the installed program, started with a GEDCOM file"
# The start tests watch the program's windows on their display: the family's name in the main
# window's title after the import's log, and a start without a file that ends cleanly.
VELMORA_TEST_PROGRAM="$usr/bin/velmora" xvfb-run -a -s "-screen 0 1600x1200x24" "$start_tests" \
    --gtest_filter='ProgramStart.ImportsTheCommandLinesGedcomFileIntoANewFamily:ProgramStart.StartsWithoutAFamilyAndEndsWhenItsWindowIsClosed'

echo "== desktop entry, description and file type"
desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
# The file type as the desktop's MIME database takes it: a .ged file is a GEDCOM file.
mkdir -p "$scratch/mime/packages"
cp "$usr/share/mime/packages/velmora.xml" "$scratch/mime/packages/"
XDG_DATA_HOME="$scratch" update-mime-database "$scratch/mime"
grep -q '^application/x-gedcom:\*\.ged$' "$scratch/mime/globs" || fail "no GEDCOM file type for *.ged"
grep -q "^MimeType=application/x-gedcom;" "$usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not open GEDCOM files"

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$scratch/package")
debs=("$scratch"/package/velmora_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "no single package velmora_*.deb"
fi
dpkg-deb -I "${debs[0]}"
dpkg-deb -c "${debs[0]}"
depends=$(dpkg-deb -f "${debs[0]}" Depends)
for library in libwx libsqlite3 libpugixml libcurl libavformat; do
    [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
packaged=$(dpkg-deb --fsys-tarfile "${debs[0]}" | tar -t | sed -n 's|^\./usr/\(.*[^/]\)$|\1|p' | LC_ALL=C sort)
if [ "$packaged" != "$expected_list" ]; then
    diff <(echo "$expected_list") <(echo "$packaged") >&2 || true
    fail "the package's files differ from the program's (< expected, > packaged)"
fi
echo "test-install: installed program, desktop files and package are as they should be"
