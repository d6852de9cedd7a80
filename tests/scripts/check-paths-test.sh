#!/usr/bin/env bash
# Runs scripts/check-paths.sh on small trees of its own: a tree that makes its paths through the
# program's door passes, and each way round it fails, naming the file and the line.
set -euo pipefail
SCRIPTS="$(cd "$(dirname "$0")/../.." && pwd)/scripts"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
trees=0

# expect NAME STATUS TEXT LINE: a tree whose views/Some.cpp holds LINE; its check ends with STATUS
# and prints TEXT.
expect() {
    local name=$1 status=$2 text=$3 line=$4
    trees=$((trees + 1))
    local tree="$WORK/tree$trees"
    mkdir -p "$tree/scripts" "$tree/views" "$tree/tests"
    cp "$SCRIPTS/check-paths.sh" "$SCRIPTS/check_paths.py" "$tree/scripts/"
    printf '#include "views/Some.h"\n\n%s\n' "$line" >"$tree/views/Some.cpp"
    # Tests make their scratch paths as they like.
    printf 'auto p = std::filesystem::path(L"x").wstring();\n' >"$tree/tests/Some.cpp"
    git -C "$tree" init -q
    (cd "$tree" && git add -A)
    local output actual=0
    output=$(bash "$tree/scripts/check-paths.sh" 2>&1) || actual=$?
    if [ "$actual" -ne "$status" ] || ! grep -qF -- "$text" <<<"$output"; then
        printf 'FAILED: %s: wanted status %d and "%s", got status %d:\n%s\n' "$name" "$status" "$text" \
            "$actual" "$output"
        failures=$((failures + 1))
    else
        printf 'ok: %s\n' "$name"
    fi
}

expect "through the door" 0 "" 'const fs::path file = PathFromText(name); return TextFromPath(file);'
expect "a literal, an empty path, a declaration" 0 "" \
    'fs::path a("x.png"); fs::path b(); std::filesystem::path Folder(const std::wstring& name);'
expect "a path from a wide string" 1 "views/Some.cpp:3: a path constructed from a text" \
    'const std::filesystem::path file(path);'
expect "a temporary path from a text" 1 "views/Some.cpp:3: a path constructed from a text" \
    'if (std::filesystem::path(path).is_absolute()) {}'
expect "a path read as wide text" 1 "views/Some.cpp:3: a path read as wide text" \
    'std::wstring text = folder.wstring();'
expect "bytes made text by hand" 1 "views/Some.cpp:3: a path's bytes made text by hand" \
    'std::wstring text = FromUtf8(folder.string());'
expect "bytes handed to the toolkit" 1 "views/Some.cpp:3: a path's bytes handed to the toolkit" \
    'wxString name((folder / "a.png").native());'
expect "a toolkit text made a path" 1 "views/Some.cpp:3: a toolkit text made a path" \
    'auto size = fs::file_size(fs::path(file.ToStdString(wxConvUTF8)));'
expect "a toolkit text joined to a path" 1 "views/Some.cpp:3: a toolkit text made a path" \
    'auto file = ExecutableFolder() / "buttons" / fileName.ToStdString();'
expect "another UTF-8 door" 1 "views/Some.cpp:3: another UTF-8 door" \
    'auto p = std::filesystem::u8path(bytes);'

if [ "$failures" -ne 0 ]; then
    echo "$failures of $trees failed"
    exit 1
fi
echo "all $trees passed"
