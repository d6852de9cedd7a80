#!/usr/bin/env python3
"""The layer check of the sources (run through scripts/check-layers.sh).

Every source file of the program (tracked or not yet added, outside tests/ and bench/) belongs to a
ranked unit of the order below: a folder or a file, the most specific entry counting. A unit may
include the headers of its own unit and of units of lower steps; units of one step do not use each
other. A file that no unit takes, or an include that cannot be placed, is an error: the check
fails closed.

The libraries come from the CMake files (velmora_add_library): a file may include a header of
another library only when its own library depends on that one, directly or through others, so
the order of the libraries is the one CMake links by. The steps below order the folders inside
and across those libraries.

Units free of the toolkit never include it (wxWidgets, GTK, GDK, cairo, pango, GLib, X11), in
quotes or angle brackets, nor declare its classes.
"""

import os
import re
import subprocess
import sys

# Folder (or file, named without its extension for its header and source alike) and step, from
# the bottom up.
LAYERS = """
resources                              10
resources/texts                        10
platform/core                          20
platform/text                          21
platform/db                            22
platform/files                         22
platform/system                        23
platform/xml                           24
platform/loc                           25
platform/allocator                     26
resources/databases                    29
platform/graphics                      30
platform/image                         30
model/base                             40
model/calendar                         41
model/settings                         41
model/dates                            42
model/places                           42
model/attributes                       43
model/attachments                      43
model/events                           44
model/persons                          45
model/reference                        46
model/family                           47
model/checks                           48
model/search                           49
model/statistics                       49
gedcom/format                          50
gedcom/model                           51
gedcom/log                             52
gedcom/engine                          53
gedcom/reader                          54
gedcom/validator                       54
gedcom/writer                          54
gedcom/export                          55
gedcom/import                          55
gedcom/run                             56
session/settings                           60
session/family                            70
session/commands                           71
views/core/tree                        80
views/core/summary                     80
views/core/panes/PersonColumns         80
views/core/search                      81
views/core/panes                       82
reports/core                           80
dialogs/core/lists                     83
dialogs/core/options                   83
dialogs/core/media                     83
dialogs/core/attachments               84
dialogs/core/children                  84
charts/core                            84
editor/core                            85
gedcom/ui/core                         86
platform/ui                            90
app/startup/StartAssistantLogic        91
app/startup                            100
views/common                           100
views/tree                             101
views/summary                          101
views/search                           102
views/panes                            103
reports                                100
dialogs/calendar                       104
dialogs/lists                          104
dialogs/options                        104
dialogs/media                          104
dialogs/attachments                    105
dialogs/children                       106
charts                                 101
charts/illustrated                     102
charts/CChartServices                  103
charts/ChartLauncher.cpp               104
editor                                 107
gedcom/ui                              100
app                                    110
app/main                               111
"""

# Units whose code never uses the toolkit (their tests run headless). A folder stands for its
# subfolders too.
WX_FREE = """
resources platform/core platform/text platform/db platform/files platform/system platform/xml
platform/loc platform/allocator platform/graphics platform/image model gedcom/format gedcom/model
gedcom/log gedcom/engine gedcom/reader gedcom/validator gedcom/writer gedcom/export gedcom/import
gedcom/run gedcom/ui/core session/settings session/family session/commands app/startup/StartAssistantLogic
views/core reports/core dialogs/core charts/core editor/core
"""

# Includes against the order that are known and are being removed, each with its reason, as
# "from-unit to-unit reason". An entry that no include needs any more is an error too.
EXCEPTIONS = """
"""

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".cc", ".inl")
# Folders that hold no program sources of their own.
NOT_PROGRAM = ("tests/", "bench/", "docs/", "scripts/", "cmake/", ".ci/")
TOOLKIT = re.compile(r"^(wx|gtk|gdk|gdk-pixbuf|cairo|pango|glib|gobject|gio|X11)(/|\.h$|-)")
TOOLKIT_CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:wx[A-Z]\w*|_Gtk\w+|_Gdk\w+|_cairo\w*|_Pango\w+)\s*;")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def parse_layers(text):
    steps = {}
    for line in text.splitlines():
        parts = line.split()
        if len(parts) == 2:
            steps[parts[0]] = int(parts[1])
    return steps


def unit_of(path, units):
    """The most specific unit that holds the path (a folder holds its subfolders), or None."""
    best = None
    stem = os.path.splitext(path)[0]
    for unit in units:
        if path == unit or stem == unit or path.startswith(unit + "/"):
            if best is None or len(unit) > len(best):
                best = unit
    return best


def program_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                         check=True, capture_output=True).stdout.decode("utf-8", "surrogateescape")
    files = []
    for path in out.split("\0"):
        if not path or not path.endswith(SOURCE_SUFFIXES):
            continue
        if path.startswith(NOT_PROGRAM) or re.match(r"build[^/]*/", path):
            continue
        if os.path.isfile(os.path.join(root, path)):
            files.append(path)
    return sorted(set(files))


# --- The libraries of the CMake files ---------------------------------------------------------

def cmake_calls(text, name):
    """The argument lists of every call of the CMake command name in text."""
    calls = []
    for match in re.finditer(r"\b" + name + r"\s*\(", text):
        depth, i, start = 1, match.end(), match.end()
        while i < len(text) and depth:
            if text[i] == "(":
                depth += 1
            elif text[i] == ")":
                depth -= 1
            i += 1
        body = re.sub(r"#[^\n]*", "", text[start:i - 1])
        calls.append(body.split())
    return calls


def read_libraries(root):
    """Library name -> (folder, recurse, excluded subfolders, deps), and the interface libraries
    that stand for others (name -> members)."""
    libraries, aggregates = {}, {}
    for folder, _, names in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.startswith(("build", ".git", "tests", "bench")) and rel != ".":
            continue
        if "CMakeLists.txt" not in names:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = f.read()
        for args in cmake_calls(text, "velmora_add_library"):
            name, rest = args[0], args[1:]
            keys = {"DIR": None, "DEPS": [], "EXCLUDE": []}
            recurse, current = False, None
            for word in rest:
                if word == "RECURSE":
                    recurse, current = True, None
                elif word in keys:
                    current = word
                elif current == "DIR":
                    keys["DIR"], current = word, None
                elif current:
                    keys[current].append(word)
            libraries[name] = (keys["DIR"], recurse, [keys["DIR"] + "/" + e for e in keys["EXCLUDE"]],
                               keys["DEPS"])
        for args in cmake_calls(text, "target_link_libraries"):
            if len(args) > 2 and args[1] == "INTERFACE":
                aggregates.setdefault(args[0], []).extend(args[2:])
    return libraries, aggregates


def library_of(path, libraries):
    folder = os.path.dirname(path)
    best = None
    for name, (directory, recurse, excluded, _) in libraries.items():
        if not directory:
            continue
        inside = folder == directory or (recurse and folder.startswith(directory + "/"))
        if not inside or any(folder == e or folder.startswith(e + "/") for e in excluded):
            continue
        if best is None or len(directory) > len(libraries[best][0]):
            best = name
    return best


def dependency_closure(libraries, aggregates):
    closure = {}

    def expand(name, seen):
        for dep in libraries.get(name, (None, False, [], []))[3] + aggregates.get(name, []):
            if dep not in seen:
                seen.add(dep)
                expand(dep, seen)
        return seen

    for name in libraries:
        closure[name] = expand(name, set())
    return closure


# --- The check ---------------------------------------------------------------------------------

def resolve(include, quoted, including, root, top_folders):
    """The project path an include names, or None for a header from outside the project."""
    candidates = []
    if quoted:
        candidates.append(os.path.normpath(os.path.join(os.path.dirname(including), include)))
    candidates.append(os.path.normpath(include))
    for candidate in candidates:
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    # A header made at build time (build/generated) under a folder of the program.
    first = os.path.normpath(include).split("/")[0]
    if first in top_folders:
        return os.path.normpath(include)
    return None


def check(root):
    steps = parse_layers(LAYERS)
    wx_free = WX_FREE.split()
    exceptions = {}
    for line in EXCEPTIONS.splitlines():
        parts = line.split(None, 2)
        if len(parts) >= 2:
            exceptions[(parts[0], parts[1])] = 0
    libraries, aggregates = read_libraries(root)
    closure = dependency_closure(libraries, aggregates)
    files = program_files(root)
    if not files:
        print("check-layers: no sources found", file=sys.stderr)
        return 1
    top_folders = {unit.split("/")[0] for unit in steps} | {"tests", "bench"}
    problems = []

    def toolkit_free(path):
        stem = os.path.splitext(path)[0]
        return any(path == w or stem == w or path.startswith(w + "/") for w in wx_free)

    for path in files:
        unit = unit_of(path, steps)
        if unit is None:
            problems.append(f"{path}: no step of the order holds it: add its folder to scripts/check_layers.py")
            continue
        library = library_of(path, libraries)
        free = toolkit_free(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        for number, text in enumerate(lines, 1):
            where = f"{path}:{number}"
            if free and TOOLKIT_CLASS.match(text):
                problems.append(f"{where}: {unit} declares a class of the toolkit, which {unit} never uses")
                continue
            match = INCLUDE.match(text)
            if not match:
                continue
            quoted, header = match.group(1) == '"', match.group(2).strip()
            if TOOLKIT.match(header):
                if free:
                    problems.append(f"{where}: {unit} includes {header} of the toolkit, which {unit} never uses")
                continue
            target = resolve(header, quoted, path, root, top_folders)
            if target is None:
                if quoted:
                    problems.append(f"{where}: includes {header}, which is no file of the program")
                continue
            if target.startswith(("tests/", "bench/")):
                problems.append(f"{where}: includes {target} of the tests or benchmarks")
                continue
            to = unit_of(target, steps)
            if to is None:
                problems.append(f"{where}: includes {target}, which no step of the order holds")
                continue
            if to != unit and steps[to] >= steps[unit]:
                key = (unit, to)
                if key in exceptions:
                    exceptions[key] += 1
                else:
                    relation = "beside" if steps[to] == steps[unit] else "above"
                    problems.append(f"{where}: {unit} (step {steps[unit]}) includes {target} of {to} "
                                    f"(step {steps[to]}), which is {relation} it")
                continue
            target_library = library_of(target, libraries)
            if library and target_library and target_library != library and \
                    target_library not in closure[library]:
                problems.append(f"{where}: library {library} includes {target} of library {target_library}, "
                                f"which it does not depend on in CMake")
    # A library of the folders free of the toolkit does not link it either.
    for name, (directory, _, _, _) in sorted(libraries.items()):
        if directory and toolkit_free(directory) and "velmora_wx" in closure[name]:
            problems.append(f"library {name} of {directory}, which is free of the toolkit, links velmora_wx in CMake")
    for (source, target), used in exceptions.items():
        if used == 0:
            problems.append(f'the exception "{source} {target}" is needed no more: take it out of '
                            f"scripts/check_layers.py")
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} problem(s) against the order of docs/architecture.md")
        return 1
    print("check-layers: every source has its step and every include follows the order of docs/architecture.md")
    return 0


if __name__ == "__main__":
    sys.exit(check(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")))
