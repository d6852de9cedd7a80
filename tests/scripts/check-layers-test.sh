#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small trees of its own: a tree whose includes follow the order
# passes, and each kind of include or file against the order fails, naming the file and the line.
# The text of the sources is checked alone (--sources-only) first; then small CMake projects are
# built, and what their compiler read, their links and their symbols are checked too.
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
    output=$(bash "$TREE/scripts/check-layers.sh" --sources-only 2>&1) || actual=$?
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

# The windows' code calls none of the functions that reach for the registry's main window,
# document or family: in each window folder and its core/ subfolder a call fails, naming its line.
for planted in "views/tree/Tree.cpp|CFamilySession* session = GetCurrentDocument();" \
    "dialogs/lists/List.cpp|wxWindow* parent = GetAppMainWnd ();" \
    "editor/Sheet.cpp|CFamily* family = GetCurrentFamily();" \
    "reports/Report.cpp|Show(::GetAppMainWnd());" \
    "charts/Chart.cpp|if (CFamily* family = GetCurrentFamily()) Draw(*family);" \
    "platform/ui/Box.cpp|return GetAppMainWnd();" \
    "gedcom/ui/Log.cpp|Log(GetCurrentDocument());" \
    "views/core/tree/Layout.cpp|CFamily* family = GetCurrentFamily();" \
    "dialogs/core/lists/Data.cpp|auto* session = GetCurrentDocument();"; do
    file=${planted%%|*}
    call=${planted#*|}
    name=$(grep -oE 'GetAppMainWnd|GetCurrentDocument|GetCurrentFamily' <<<"$call")
    expect "a call of $name in $file fails" 1 "$file:1: calls $name(), which the windows do not" "$file" "$call"
done
expect "a call after a comment of several lines fails on its own line" 1 \
    "views/search/Find.cpp:3: calls GetCurrentDocument()" \
    views/search/Find.cpp '/* Once the find dialog called' \
    views/search/Find.cpp '   GetAppMainWnd() here. */ int kLimit = 1'"'"'000;' \
    views/search/Find.cpp 'auto* session = GetCurrentDocument();'
expect "the names in comments and strings, a member of that name and the layers below pass" 0 "$PASS" \
    views/tree/Tree.cpp '// Made for its session, never GetCurrentDocument().' \
    views/tree/Tree.cpp '/* GetAppMainWnd() */ const char* kText = "GetCurrentFamily()";' \
    views/tree/Tree.cpp "const wchar_t kQuote = L'\"'; const char* kRaw = R\"x(GetAppMainWnd() )\" )x\";" \
    views/tree/Tree.cpp 'CFamily* family = holder.GetCurrentFamily() ? holder->GetCurrentFamily() : nullptr;' \
    views/tree/Tree.cpp 'std::wstring folder = GetCurrentFamilyFolder();' \
    session/family/Session.cpp 'CFamily* family = GetCurrentFamily();' \
    app/App.cpp 'wxWindow* top = GetAppMainWnd();'

# Only the person editor and the attachment and children dialogs reach the open family to change it:
# in any other window folder (app/ too) a call of FamilyForEdit() or a use of COpenFamily fails,
# naming its line; a source still being made to read the family const passes while it needs it.
for planted in "views/panes/Pane.cpp|CFamily* family = m_session.FamilyForEdit();" \
    "views/core/search/Model.cpp|auto* family = session->FamilyForEdit ();" \
    "dialogs/lists/List.cpp|CDialogFamilyPair dialog(m_session.FamilyForEdit(), subject, parent);" \
    "dialogs/core/lists/Data.cpp|return m_session.FamilyForEdit()->m_Dates;" \
    "reports/core/Report.cpp|m_pFamily = m_session.FamilyForEdit();" \
    "charts/Chart.cpp|Draw(*doc.FamilyForEdit());" \
    "gedcom/ui/Log.cpp|Log(m_session.FamilyForEdit());" \
    "platform/ui/Box.cpp|return session.FamilyForEdit() != nullptr;" \
    "app/Doc.cpp|CDialogMedias dialog(GetMainWindow(), m_pSession->FamilyForEdit());" \
    "views/tree/Tree.cpp|CFamily* family = static_cast<COpenFamily&>(m_session).GetFamily();" \
    "app/Frame.cpp|CFamily* family = m_pSession->COpenFamily::GetFamily();"; do
    file=${planted%%|*}
    call=${planted#*|}
    name=$(grep -oE 'FamilyForEdit|COpenFamily' <<<"$call" | head -1)
    expect "$name in $file fails" 1 "$file:1: uses $name, which reaches the open family to change it" \
        "$file" "$call"
done
expect "the person editor, the attachment and children dialogs and the session reach the family to change" \
    0 "$PASS" \
    editor/core/Sheet.cpp 'CFamily* family = m_session.FamilyForEdit();' \
    editor/Page.cpp 'Fill(m_session.FamilyForEdit());' \
    dialogs/attachments/Medias.cpp 'CDialogMedias(parent, session.FamilyForEdit());' \
    dialogs/core/attachments/Witnesses.cpp 'CFamily* family = m_session.FamilyForEdit();' \
    dialogs/children/Children.cpp 'm_data(session.FamilyForEdit());' \
    dialogs/core/children/Data.cpp 'return m_session.FamilyForEdit();' \
    session/family/Session.cpp 'CFamily* family = session.COpenFamily::GetFamily();' \
    views/panes/Pane.cpp '// Reads the family; never FamilyForEdit() nor COpenFamily::GetFamily().' \
    views/panes/Pane.cpp 'const CFamily* family = m_session.GetFamily(); const char* kText = "FamilyForEdit()";' \
    views/panes/Pane.cpp 'int MyFamilyForEdit(); int n = MyFamilyForEdit() + COpenFamilyCount;'
expect "a source still being made to read the family const passes while it needs it" 0 "$PASS" \
    views/core/tree/CFamilyTree.cpp 'return doc ? doc->FamilyForEdit() : nullptr;' \
    reports/core/CSessionReportDocument.cpp 'return m_session.FamilyForEdit();'
expect "a source still listed that reads the family const fails" 1 \
    'the pending entry "views/core/tree/CFamilyTree.cpp" of FamilyForEdit() is needed no more' \
    views/core/tree/CFamilyTree.cpp 'return doc ? doc->GetFamily() : nullptr;' \
    reports/core/CSessionReportDocument.cpp 'return m_session.FamilyForEdit();'

# Includes the text alone hid before: through a comment, in any header's extension, in a template
# of configure_file, in a folder whose name begins with "build", through a symlinked folder.
expect "an include with a comment inside fails" 1 \
    "model/base/CValue.cpp:1: model/base (step 40) includes model/family/CFamily.h" \
    model/base/CValue.cpp '#include /* the family */ "model/family/CFamily.h" // why'
for header in model/base/CValue.hxx model/base/CValue.hh model/base/CValue.ipp model/base/Version.h.in; do
    expect "an upward include in $header fails" 1 "$header:1: model/base (step 40) includes model/family/CFamily.h" \
        "$header" '#include "model/family/CFamily.h"' \
        model/family/CFamily.h '#pragma once'
done
expect "an include through a macro fails" 1 "model/base/CValue.cpp:2: includes a header that a macro names" \
    model/base/CValue.cpp '#define HEADER "model/base/CValue.h"' \
    model/base/CValue.cpp '#include HEADER'
expect "a file in a folder named build... that holds no build is checked" 1 \
    "buildtools/Tool.cpp: no step of the order holds it" \
    buildtools/Tool.cpp '#include "model/base/CValue.h"'
make_tree model/base/CValue.cpp '#include "model/base/link/Frame.h"' app/main/Frame.h '#pragma once'
ln -s ../../app/main "$TREE/model/base/link"
output=$(bash "$TREE/scripts/check-layers.sh" --sources-only 2>&1) || true
if grep -qF "model/base/CValue.cpp:1: model/base (step 40) includes app/main/Frame.h of app/main" <<<"$output"; then
    echo "ok: an include through a symlinked folder fails"
else
    printf 'FAILED: an include through a symlinked folder: got:\n%s\n' "$output"
    failures=$((failures + 1))
fi

# --- Built trees -------------------------------------------------------------------------------
# A CMake project of three libraries (platform_core, model, views) laid out like the program's,
# built with ccache when there is one; "expect_built NAME STATUS UNITY TEXT..." builds the tree
# $TREE (as a unity build or not, in the same build folder) and checks that the check ends with
# STATUS and prints every TEXT.
LAUNCHER=()
if command -v ccache >/dev/null; then
    LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
write() {
    mkdir -p "$(dirname "$TREE/$1")"
    printf '%s\n' "$2" >"$TREE/$1"
}
built_tree() {
    trees=$((trees + 1))
    TREE="$WORK/tree$trees"
    mkdir -p "$TREE/scripts"
    cp "$SCRIPTS/check-layers.sh" "$SCRIPTS/check_layers.py" "$TREE/scripts/"
    git -C "$TREE" init -q
    write CMakeLists.txt 'cmake_minimum_required(VERSION 3.25)
project(Layers CXX)
function(velmora_add_library name)
    cmake_parse_arguments(ARG "RECURSE" "DIR" "DEPS" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    else()
        file(GLOB sources ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()
velmora_add_library(platform_core DIR platform/core)
velmora_add_library(model RECURSE DIR model DEPS platform_core)
velmora_add_library(views RECURSE DIR views DEPS model)
include(More.cmake OPTIONAL)'
    write platform/core/Core.h 'int CoreCount();'
    write platform/core/Core.cpp '#include "platform/core/Core.h"
int CoreCount() { return 1; }'
    write model/base/Base.h 'int ModelCount();'
    write model/base/Base.cpp '#include "model/base/Base.h"
#include "platform/core/Core.h"
int ModelCount() { return CoreCount() + 1; }'
    write model/dates/Dates.cpp '#include "model/base/Base.h"
int DatesCount() { return ModelCount(); }'
    write views/tree/Tree.h 'int TreeCount();'
    write views/tree/Tree.cpp '#include "views/tree/Tree.h"
#include "model/base/Base.h"
int TreeCount() { return ModelCount() + 1; }'
}
expect_built() {
    local name=$1 status=$2 unity=$3
    shift 3
    (cd "$TREE" && git add -A)
    local output actual=0
    if ! output=$(cmake -S "$TREE" -B "$TREE/build" -G Ninja -DCMAKE_UNITY_BUILD="$unity" "${LAUNCHER[@]}" 2>&1 &&
        cmake --build "$TREE/build" 2>&1); then
        printf 'FAILED: %s: the tree does not build:\n%s\n' "$name" "$output"
        failures=$((failures + 1))
        return
    fi
    output=$(bash "$TREE/scripts/check-layers.sh" "$TREE/build" 2>&1) || actual=$?
    local text missing=""
    for text in "$@"; do
        grep -qF -- "$text" <<<"$output" || missing+="  $text"$'\n'
    done
    if [ "$actual" -ne "$status" ] || [ -n "$missing" ]; then
        printf 'FAILED: %s: wanted status %d, got %d; missing:\n%sin:\n%s\n' "$name" "$status" "$actual" \
            "$missing" "$output"
        failures=$((failures + 1))
    else
        printf 'ok: %s\n' "$name"
    fi
}

built_tree
expect_built "a built tree that follows the order passes" 0 OFF "in the sources and in what the build read and linked"
expect_built "a unity build that follows the order passes" 0 ON "in the sources and in what the build read and linked"

# Every kind of use against the order that the text of the sources does not show, in one tree.
plant() {
    # A header made at configure time that reads a window's header.
    write model/calendar/Generated.h.in '#include "@UPWARD@"'
    write model/calendar/Calendar.cpp '#include "model/calendar/Generated.h"'
    # A folder of the windows added to the include path of the model.
    write model/family/Family.cpp '#include <Tree.h>'
    # A function of the model declared and called by the lowest library, which does not link it.
    write platform/core/Extern.cpp 'extern int ModelCount();
int CoreTotal() { return ModelCount(); }'
    # A library that links one above it, and two that link each other.
    write platform/text/Text.cpp 'int TextCount() { return 3; }'
    write More.cmake 'set(UPWARD views/tree/Tree.h)
configure_file(model/calendar/Generated.h.in ${PROJECT_BINARY_DIR}/generated/model/calendar/Generated.h)
target_include_directories(model PRIVATE views/tree)
velmora_add_library(platform_text DIR platform/text DEPS views)
target_link_libraries(model PUBLIC views)'
    # A header named by a macro, a comment in the include, a header with another extension, a
    # symlinked folder, a tracked file in a folder named build...
    write model/dates/Macro.cpp '#define UPWARD_HEADER "views/tree/Tree.h"
#include UPWARD_HEADER'
    write model/events/Comment.cpp '#include /* here */ "views/tree/Tree.h"'
    write model/persons/Person.hxx '#include "views/tree/Tree.h"'
    write model/persons/Person.cpp '#include "model/persons/Person.hxx"'
    ln -s ../views/tree "$TREE/model/link"
    write model/places/Link.cpp '#include "model/link/Tree.h"'
    write buildtools/Tool.cpp '#include "views/tree/Tree.h"'
}
built_tree
plant
expect_built "each kind of use against the order fails" 1 OFF \
    "model/dates/Macro.cpp: model/dates (step 42) read views/tree/Tree.h of views/tree (step 101), which is above it" \
    "model/dates/Macro.cpp:2: includes a header that a macro names" \
    "library model and library views link each other in CMake" \
    "library platform_text (up to step 21) links library views (up to step 101), which is above it in CMake" \
    "buildtools/Tool.cpp: no step of the order holds it" \
    "model/places/Link.cpp: model/places (step 42) read views/tree/Tree.h" \
    "model/places/Link.cpp:1: model/places (step 42) includes views/tree/Tree.h" \
    "model/calendar/Calendar.cpp: model/calendar (step 41) read views/tree/Tree.h" \
    "model/events/Comment.cpp:1: model/events (step 44) includes views/tree/Tree.h" \
    "model/events/Comment.cpp: model/events (step 44) read views/tree/Tree.h" \
    "model/persons/Person.hxx:1: model/persons (step 45) includes views/tree/Tree.h" \
    "model/persons/Person.cpp: model/persons (step 45) read views/tree/Tree.h" \
    "model/family/Family.cpp: model/family (step 47) read views/tree/Tree.h" \
    "library platform_core uses ModelCount(), which only library model defines and platform_core does not link"
expect_built "a unity build that reads against the order fails" 1 ON \
    "target model (unity unity_0_cxx.cxx): its sources (step 47) read views/tree/Tree.h of views/tree (step 101)" \
    "library platform_core uses ModelCount(), which only library model defines"

printf '%d trees checked\n' "$trees"
if [ "$failures" -ne 0 ]; then
    printf '%d case(s) of the layer check failed\n' "$failures"
    exit 1
fi
