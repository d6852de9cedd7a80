#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small trees of its own: a tree whose includes follow the order
# passes, and each kind of include or file against the order fails, naming the file and the line.
set -euo pipefail
SCRIPTS="$(cd "$(dirname "$0")/../.." && pwd)/scripts"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
trees=0
failures=0

# A git tree with a copy of the check and the given files, each a path and one line of it; the
# files are added to git unless UNTRACKED names them. With EXTRA_EXCEPTION set, that line is
# added to the exceptions of the copy.
make_tree() {
    trees=$((trees + 1))
    TREE="$WORK/tree$trees"
    mkdir -p "$TREE/scripts"
    cp "$SCRIPTS/check-layers.sh" "$TREE/scripts/"
    if [ -n "${EXTRA_EXCEPTION:-}" ]; then
        sed "/^EXCEPTIONS = \"\"\"/a $EXTRA_EXCEPTION" "$SCRIPTS/check_layers.py" >"$TREE/scripts/check_layers.py"
    else
        cp "$SCRIPTS/check_layers.py" "$TREE/scripts/"
    fi
    git -C "$TREE" init -q
    while [ $# -gt 0 ]; do
        mkdir -p "$(dirname "$TREE/$1")"
        printf '%s\n' "$2" >>"$TREE/$1"
        shift 2
    done
    # shellcheck disable=SC2086
    (cd "$TREE" && git add -A && if [ -n "${UNTRACKED:-}" ]; then git rm -q --cached $UNTRACKED; fi)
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

PASS="every include follows the order"

expect "includes downward and within a folder pass" 0 "$PASS" \
    model/family/CFamily.cpp '#include "model/base/CValue.h"' \
    model/family/CFamily.cpp '#include "model/family/CFamily.h"' \
    model/family/CFamily.cpp '#include "platform/core/Registry.h"' \
    model/family/CFamily.cpp '#include "../base/CValue.h"' \
    model/base/CValue.h '#pragma once' \
    session/family/Session.cpp '#include "gedcom/run/Run.h"' \
    gedcom/ui/Dialog.cpp '#include <wx/dialog.h>' \
    platform/ui/Painter.cpp '#include <gtk/gtk.h>' \
    model/base/CValue.cpp '#include <string>'

expect "an upward include fails" 1 \
    "model/base/CValue.cpp:2: model/base (step 40) includes model/family/CFamily.h of model/family (step 47), which is above it" \
    model/base/CValue.cpp '#include "model/base/CValue.h"' \
    model/base/CValue.cpp '#include "model/family/CFamily.h"'

expect "an include from a folder of the same step fails" 1 \
    "gedcom/reader/Reader.cpp:1: gedcom/reader (step 54) includes gedcom/writer/Writer.h of gedcom/writer (step 54), which is beside it" \
    gedcom/reader/Reader.cpp '#include "gedcom/writer/Writer.h"'

expect "the more specific folder counts" 1 "session/family/Session.cpp:1: session/family (step 70) includes app/main/Frame.h" \
    session/family/Session.cpp '#include "app/main/Frame.h"'

expect "a lower folder that takes a higher one's header fails" 1 \
    "model/search/Search.cpp:1: model/search (step 49) includes session/family/CFamilySession.h" \
    model/search/Search.cpp '#include "session/family/CFamilySession.h"'

expect "an include by a relative path is placed like any other" 1 \
    "model/family/CFamily.cpp:1: model/family (step 47) includes session/family/CFamilySession.h of session/family" \
    model/family/CFamily.cpp '#include "../../session/family/CFamilySession.h"' \
    session/family/CFamilySession.h '#pragma once'

expect "an order inside the windows' folders holds too" 1 \
    "views/tree/Tree.cpp:1: views/tree (step 101) includes views/panes/Pane.h of views/panes (step 103), which is above it" \
    views/tree/Tree.cpp '#include "views/panes/Pane.h"'

expect "a folder that no step holds fails" 1 \
    "model/newdir/New.cpp: no step of the order holds it" \
    model/newdir/New.cpp '#include "model/base/CValue.h"'

expect "an include of a folder that no step holds fails" 1 \
    "model/base/CValue.cpp:1: includes model/newdir/New.h, which no step of the order holds" \
    model/base/CValue.cpp '#include "model/newdir/New.h"'

UNTRACKED="model/base/New.cpp" expect "a file not yet added to git is checked too" 1 \
    "model/base/New.cpp:1: model/base (step 40) includes model/family/CFamily.h" \
    model/base/New.cpp '#include "model/family/CFamily.h"'

expect "an include that names no file of the program fails" 1 \
    "model/base/CValue.cpp:1: includes Missing.h, which is no file of the program" \
    model/base/CValue.cpp '#include "Missing.h"'

# The toolkit, in every spelling, in the folders and files that are free of it.
for planted in "model/search/Search.cpp|#include <wx/string.h>" \
    "gedcom/ui/core/Data.cpp|#include <wx/string.h>" \
    "app/startup/StartAssistantLogic.cpp|#include <wx/window.h>" \
    "model/family/CFamily.cpp|#include <gtk/gtk.h>" \
    "model/base/CValue.cpp|#include \"wx/string.h\"" \
    "platform/graphics/Surface.cpp|#include <cairo.h>" \
    "views/core/tree/Tree.cpp|#  include <pango/pango.h>"; do
    file=${planted%%|*}
    expect "the toolkit in $file fails" 1 "$file:1: " "$file" "${planted#*|}"
done

expect "a class of the toolkit declared in a folder free of it fails" 1 \
    "model/base/CValue.h:1: model/base declares a class of the toolkit" \
    model/base/CValue.h 'class wxWindow;'

expect "an include of the tests fails" 1 "platform/core/Core.cpp:1: includes tests/support/Fixture.h of the tests" \
    platform/core/Core.cpp '#include "tests/support/Fixture.h"' \
    tests/support/Fixture.h '#pragma once'

expect "the tests may include anything" 0 "$PASS" \
    model/base/CValue.cpp '#include "model/base/CValue.h"' \
    tests/model/base/ValueTest.cpp '#include "app/main/Frame.h"' \
    bench/Bench.cpp '#include <wx/string.h>'

expect "a library that includes one it does not depend on fails" 1 \
    "model/base/CValue.cpp:1: library model includes platform/db/Db.h of library platform_db, which it does not depend on in CMake" \
    model/CMakeLists.txt 'velmora_add_library(model RECURSE DIR model DEPS platform_core)' \
    platform/CMakeLists.txt 'velmora_add_library(platform_core DIR platform/core)' \
    platform/CMakeLists.txt 'velmora_add_library(platform_db DIR platform/db DEPS platform_core)' \
    platform/db/Db.h '#pragma once' \
    model/base/CValue.cpp '#include "platform/db/Db.h"'

expect "a library may include what it depends on through others" 0 "$PASS" \
    model/CMakeLists.txt 'velmora_add_library(model RECURSE DIR model DEPS platform)' \
    platform/CMakeLists.txt 'velmora_add_library(platform_core DIR platform/core)' \
    platform/CMakeLists.txt 'velmora_add_library(platform_db DIR platform/db DEPS platform_core)' \
    platform/CMakeLists.txt 'add_library(platform INTERFACE)' \
    platform/CMakeLists.txt 'target_link_libraries(platform INTERFACE platform_db)' \
    platform/core/Core.h '#pragma once' \
    model/base/CValue.cpp '#include "platform/core/Core.h"'

expect "a library of a folder free of the toolkit that links it fails" 1 \
    "library model of model, which is free of the toolkit, links velmora_wx in CMake" \
    model/CMakeLists.txt 'velmora_add_library(model RECURSE DIR model DEPS velmora_wx)' \
    model/base/CValue.cpp '#include <string>'

EXTRA_EXCEPTION="model/base model/family   a reason" expect "a listed exception passes" 0 "$PASS" \
    model/base/CValue.cpp '#include "model/family/CFamily.h"'

EXTRA_EXCEPTION="model/base model/family   a reason" expect "an exception no include needs fails" 1 \
    'the exception "model/base model/family" is needed no more' \
    model/base/CValue.cpp '#include "model/base/CValue.h"'

expect "the count of the problems is given" 1 "check-layers: 2 problem(s) against the order" \
    model/base/CValue.cpp '#include "model/family/CFamily.h"' \
    model/dates/CDate.cpp '#include "model/persons/CPerson.h"'

printf '%d trees checked\n' "$trees"
if [ "$failures" -ne 0 ]; then
    printf '%d case(s) of the layer check failed\n' "$failures"
    exit 1
fi
