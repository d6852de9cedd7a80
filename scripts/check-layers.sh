#!/usr/bin/env bash
# Checks the direction of the includes against the order of docs/architecture.md: a source file
# may include headers of its own folder and of folders below it, never of a folder above it or
# beside it; the folders that are free of wxWidgets never include it; nothing outside tests/ and
# bench/ includes from them. Prints each include against the order and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder (or file) and step, from the bottom up. A folder may use the folders of lower steps;
# folders of one step do not use each other. The most specific entry for a path counts. The
# program that builds the shipped databases at build time uses the database layer.
LAYERS='
resources          10
platform/core      20
platform/text      21
platform/db        22
platform/files     22
platform/system    23
platform/xml       24
platform/loc       25
platform/allocator 26
resources/databases/MakeDatabases.cpp 29
platform/graphics  30
platform/image     30
model/base         40
model/calendar     41
model/settings     41
model/dates        42
model/places       42
model/attributes   43
model/attachments  43
model/events       44
model/persons      45
model/reference    46
model/family       47
model/checks       48
model/statistics   49
gedcom/format      50
gedcom/model       51
gedcom/log         52
gedcom/engine      53
gedcom/reader      54
gedcom/validator   54
gedcom/writer      54
gedcom/export      55
gedcom/import      55
gedcom/run         56
app/settings       60
app/session        70
app/commands       71
views/core         80
reports/core       80
dialogs/core       81
charts/core        81
editor/core        82
platform/ui        90
gedcom/ui          100
app/startup        100
views              100
reports            100
dialogs            101
charts             101
editor             102
app                110
app/main           111
'

# Includes against the order that are known and are being removed; each names its reason.
# An entry here that no include needs any more is reported, so that the list only shrinks.
EXCEPTIONS='
'

# Folders whose code never includes wxWidgets (their tests run headless).
WX_FREE='resources platform/core platform/text platform/db platform/files platform/system platform/xml
platform/loc platform/graphics platform/image model gedcom/format gedcom/model gedcom/log gedcom/engine gedcom/reader
gedcom/validator gedcom/writer gedcom/export gedcom/import gedcom/run app/settings app/session app/commands views/core
reports/core dialogs/core charts/core editor/core'

sources=$(git ls-files -- '*.h' '*.hpp' '*.cpp' | grep -Ev '^(tests|bench|build[^/]*)/' || true)
[ -n "$sources" ] || { echo "check-layers: no sources found" >&2; exit 1; }

# shellcheck disable=SC2086
grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' $sources |
    awk -v layers="$LAYERS" -v exceptions="$EXCEPTIONS" -v wxfree="$WX_FREE" '
    function folder_of(path,    best, f) {
        best = ""
        for (f in step)
            if ((index(path, f "/") == 1 || path == f) && length(f) > length(best))
                best = f
        return best
    }
    function wx_free(f,    w) {
        for (w in nowx)
            if (f == w || index(f, w "/") == 1)
                return 1
        return 0
    }
    BEGIN {
        n = split(layers, lines, "\n")
        for (i = 1; i <= n; i++)
            if (split(lines[i], p, " ") == 2)
                step[p[1]] = p[2] + 0
        n = split(exceptions, lines, "\n")
        for (i = 1; i <= n; i++)
            if (split(lines[i], p, " ") >= 2) {
                allowed[p[1] " " p[2]] = 1
                used[p[1] " " p[2]] = 0
            }
        n = split(wxfree, words, /[[:space:]]+/)
        for (i = 1; i <= n; i++)
            if (words[i] != "")
                nowx[words[i]] = 1
        bad = 0
    }
    {
        colon = index($0, ":"); file = substr($0, 1, colon - 1)
        rest = substr($0, colon + 1); colon = index(rest, ":"); line = substr(rest, 1, colon - 1)
        text = substr(rest, colon + 1)
        from = folder_of(file)
        if (from == "")
            next
        if (match(text, /<wx\//)) {
            if (wx_free(from)) {
                printf "%s:%s: %s includes wxWidgets, which %s never uses\n", file, line, from, from
                bad++
            }
            next
        }
        if (!match(text, /"[^"]+"/))
            next
        header = substr(text, RSTART + 1, RLENGTH - 2)
        if (header ~ /^(tests|bench)\//) {
            printf "%s:%s: includes %s of the tests or benchmarks\n", file, line, header
            bad++
            next
        }
        to = folder_of(header)
        if (to == "" || to == from)
            next
        if (step[to] < step[from])
            next
        key = from " " to
        if (key in allowed) {
            used[key]++
            next
        }
        printf "%s:%s: %s (step %d) includes %s of %s (step %d), which is %s it\n", file, line, from,
               step[from], header, to, step[to], step[to] == step[from] ? "beside" : "above"
        bad++
    }
    END {
        for (key in used)
            if (used[key] == 0) {
                printf "the exception \"%s\" is needed no more: take it out of scripts/check-layers.sh\n", key
                bad++
            }
        if (bad) {
            printf "check-layers: %d include(s) against the order of docs/architecture.md\n", bad
            exit 1
        }
        print "check-layers: every include follows the order of docs/architecture.md"
    }'
