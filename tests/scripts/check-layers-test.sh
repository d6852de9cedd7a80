#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small trees of its own: a tree whose includes follow the order
# passes, and each kind of include against the order fails, naming the file and the line.
set -euo pipefail
SCRIPT="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
trees=0
failures=0

# A git tree with a copy of the script and the given files, each a path and one line of it. The
# exceptions that the script itself lists are used once each, so that none of them reads as
# unused. With EXTRA_EXCEPTION set, that line is added to the exceptions of the copy.
make_tree() {
    trees=$((trees + 1))
    TREE="$WORK/tree$trees"
    mkdir -p "$TREE/scripts"
    if [ -n "${EXTRA_EXCEPTION:-}" ]; then
        sed "/^EXCEPTIONS='/a $EXTRA_EXCEPTION" "$SCRIPT" >"$TREE/scripts/check-layers.sh"
    else
        cp "$SCRIPT" "$TREE/scripts/check-layers.sh"
    fi
    sed -n "/^EXCEPTIONS='/,/^'/p" "$SCRIPT" | while read -r from to _; do
        if [ -n "${to:-}" ]; then
            mkdir -p "$TREE/$from"
            printf '#include "%s/Header.h"\n' "$to" >>"$TREE/$from/UsesException.cpp"
        fi
    done
    while [ $# -gt 0 ]; do
        mkdir -p "$(dirname "$TREE/$1")"
        printf '%s\n' "$2" >>"$TREE/$1"
        shift 2
    done
    git -C "$TREE" init -q
    git -C "$TREE" add -A
}

# expect NAME STATUS TEXT PATH LINE...: the check of a tree of these files ends with STATUS and
# prints TEXT.
expect() {
    local name=$1 status=$2 text=$3
    shift 3
    make_tree "$@"
    local output actual=0
    output=$(bash "$TREE/scripts/check-layers.sh" 2>&1) || actual=$?
    if [ "$actual" -ne "$status" ] || ! grep -qF -- "$text" <<<"$output"; then
        printf 'FAILED: %s: wanted status %d and "%s", got status %d:\n%s\n' "$name" "$status" "$text" \
            "$actual" "$output"
        failures=$((failures + 1))
    else
        printf 'ok: %s\n' "$name"
    fi
}

expect "includes downward and within a folder pass" 0 "every include follows the order" \
    model/family/CFamily.cpp '#include "model/base/CValue.h"' \
    model/family/CFamily.cpp '#include "model/family/CFamily.h"' \
    model/family/CFamily.cpp '#include "platform/core/Registry.h"' \
    app/session/Session.cpp '#include "gedcom/run/Run.h"' \
    gedcom/ui/Dialog.cpp '#include <wx/dialog.h>' \
    model/base/CValue.cpp '#include <string>'

expect "an upward include fails" 1 \
    "model/base/CValue.cpp:2: model/base (step 40) includes model/family/CFamily.h of model/family (step 47), which is above it" \
    model/base/CValue.cpp '#include "model/base/CValue.h"' \
    model/base/CValue.cpp '#include "model/family/CFamily.h"'

expect "an include from a folder of the same step fails" 1 \
    "gedcom/reader/Reader.cpp:1: gedcom/reader (step 54) includes gedcom/writer/Writer.h of gedcom/writer (step 54), which is beside it" \
    gedcom/reader/Reader.cpp '#include "gedcom/writer/Writer.h"'

expect "the more specific folder counts" 1 "app/session/Session.cpp:1: app/session (step 70) includes app/main/Frame.h" \
    app/session/Session.cpp '#include "app/main/Frame.h"'

expect "wxWidgets in a folder free of it fails" 1 \
    "app/session/Session.cpp:1: app/session includes wxWidgets, which app/session never uses" \
    app/session/Session.cpp '#  include <wx/string.h>'

expect "an include of the tests fails" 1 "platform/core/Core.cpp:1: includes tests/support/Fixture.h of the tests" \
    platform/core/Core.cpp '#include "tests/support/Fixture.h"'

expect "the tests may include anything" 0 "every include follows the order" \
    model/base/CValue.cpp '#include "model/base/CValue.h"' \
    tests/model/base/ValueTest.cpp '#include "app/main/Frame.h"' \
    bench/Bench.cpp '#include <wx/string.h>'

EXTRA_EXCEPTION="model/base model/family   a reason" expect "a listed exception passes" 0 \
    "every include follows the order" \
    model/base/CValue.cpp '#include "model/family/CFamily.h"'

EXTRA_EXCEPTION="model/base model/family   a reason" expect "an exception no include needs fails" 1 \
    'the exception "model/base model/family" is needed no more' \
    model/base/CValue.cpp '#include "model/base/CValue.h"'

expect "the count of the includes against the order is given" 1 "check-layers: 2 include(s) against the order" \
    model/base/CValue.cpp '#include "model/family/CFamily.h"' \
    model/dates/CDate.cpp '#include "model/persons/CPerson.h"'

if [ "$failures" -ne 0 ]; then
    printf '%d case(s) of the layer check failed\n' "$failures"
    exit 1
fi
