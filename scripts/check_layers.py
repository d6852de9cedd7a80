#!/usr/bin/env python3
"""The layer check of the sources and of a build (run through scripts/check-layers.sh).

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

The windows (the folders in WINDOW_FOLDERS, their core/ subfolders too) receive the document,
session or family they serve from the object that makes them, and the parent of a dialog from
their caller or DialogParent(): their code never calls GetAppMainWnd, GetCurrentDocument or
GetCurrentFamily (a mention in a comment or a string does not count). They read the open family
through the session's GetFamily(), which is const; only the person editor and the attachment and
children dialogs reach it to change through the session's FamilyForEdit() (the other windows, app/
too, neither call it nor name COpenFamily; FAMILY_EDIT_PENDING names the sources still being made
to read it const).

The text of the sources does not tell everything the compiler reads (an include through a macro,
a folder added to the include path, a header made at configure time, a symlinked folder) nor what
the linker joins (a link CMake adds upward, a function declared extern and called without its
header). So the check also reads a build folder:

- the headers each object read, as ninja recorded them (`ninja -t deps`), with symlinks resolved
  and a header the build made placed where its path below the build (below <build>/generated/)
  says; an object of a unity build stands for every source of its target;
- the targets and their sources, from the reply of CMake's file API (<build>/.cmake/api/v1), and
  the libraries each links, from CMake's graph of the build (`cmake --graphviz`, which keeps the
  links that close a cycle); a library links only libraries whose folders lie below its own, and no
  two libraries link each other;
- the symbols of the built static libraries (`nm`): a library needs no symbol that only a library
  it does not link defines.
"""

import glob
import json
import os
import re
import subprocess
import sys
import tempfile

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

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".txx", ".inc", ".cpp", ".c", ".cc",
                   ".cxx", ".c++")
# A template that configure_file turns into a source ("Version.h.in") is checked like the source.
TEMPLATE_SUFFIX = ".in"
# Folders that hold no program sources of their own.
NOT_PROGRAM = ("tests/", "bench/", "docs/", "scripts/", "cmake/", ".ci/")
TOOLKIT = re.compile(r"^(wx|gtk|gdk|gdk-pixbuf|cairo|pango|glib|gobject|gio|X11)(/|\.h$|-)")
TOOLKIT_CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:wx[A-Z]\w*|_Gtk\w+|_Gdk\w+|_cairo\w*|_Pango\w+)\s*;")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# An include whose header a macro names: the text does not say what it reads.
MACRO_INCLUDE = re.compile(r'^\s*#\s*include\s+[A-Za-z_]')
COMMENT = re.compile(r"/\*.*?\*/|//.*$")

# The folders of the windows, with their core/ subfolders, and the functions that reach for the
# registry's main window, document or family, which their code does not call.
WINDOW_FOLDERS = ("views/", "dialogs/", "editor/", "reports/", "charts/", "gedcom/ui/", "platform/ui/")
REGISTRY_CALLS = ("GetAppMainWnd", "GetCurrentDocument", "GetCurrentFamily")
# The windows (app/ among them) read the open family through the session's GetFamily(), which is
# const, and change it through the session's operations. The folders that still change records in
# place while they are open reach it through the session's FamilyForEdit(); no other window calls
# it, nor names COpenFamily, whose GetFamily() would go round the session.
FAMILY_WINDOW_FOLDERS = WINDOW_FOLDERS + ("app/",)
FAMILY_EDIT_FOLDERS = ("editor/", "dialogs/attachments/", "dialogs/core/attachments/", "dialogs/children/",
                       "dialogs/core/children/")
FAMILY_EDIT = re.compile(r"(?<![\w])(FamilyForEdit(?=\s*\()|COpenFamily\b)")
# Sources of the other windows that still read the family through FamilyForEdit() while their
# records are made const, as "path reason"; an entry whose source no longer needs it is an error too.
FAMILY_EDIT_PENDING = """
views/core/tree/CFamilyTree.cpp          the tree's boxes and walks still hold persons to change
reports/core/CSessionReportDocument.cpp  the reports and charts still read through persons to change
"""
# What a source holds besides code: comments, string and character literals (raw strings too),
# and numbers, whose digit separators (1'000) would read as the start of a character literal.
NOT_CODE = re.compile(r"""
    (?P<comment> //[^\n]* | /\*.*?\*/ )
  | (?P<raw> \b(?:u8|u|U|L)?R"(?P<delimiter>[^\s()\\]{0,16})\(.*?\)(?P=delimiter)" )
  | (?P<string> (?:\b(?:u8|u|U|L))?"(?:\\.|[^"\\\n])*" )
  | (?P<char> (?:\b(?:u8|u|U|L))?'(?:\\.|[^'\\\n])*' )
  | (?P<number> (?<![\w.])\.?\d(?:[eEpP][+-]|'(?=\w)|[\w.])* )
""", re.S | re.X)
# A call of one of them, not of a member function of the same name.
REGISTRY_CALL = re.compile(r"(?<![\w.])(?<!->)(" + "|".join(REGISTRY_CALLS) + r")\s*\(")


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


def is_source(path):
    name = path[:-len(TEMPLATE_SUFFIX)] if path.endswith(TEMPLATE_SUFFIX) else path
    return name.endswith(SOURCE_SUFFIXES)


def build_folders(root):
    """The folders of the tree that hold a configured build (a CMakeCache.txt), relative to root."""
    found = []
    for folder, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if d != ".git"]
        if "CMakeCache.txt" in names:
            found.append(os.path.relpath(folder, root))
            dirs[:] = []
    return found


def in_folders(path, folders):
    return any(f == "." or path == f or path.startswith(f + "/") for f in folders)


def program_files(root, builds):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                         check=True, capture_output=True).stdout.decode("utf-8", "surrogateescape")
    files = []
    for path in out.split("\0"):
        if not path or not is_source(path):
            continue
        # A build's own files (its Unity sources, its generated headers) are read through the build.
        if path.startswith(NOT_PROGRAM) or in_folders(path, builds):
            continue
        full = os.path.join(root, path)
        if os.path.isfile(full) and not os.path.islink(full):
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


def read_libraries(root, builds):
    """Library name -> (folder, recurse, excluded subfolders, deps), and the interface libraries
    that stand for others (name -> members)."""
    libraries, aggregates = {}, {}
    for folder, _, names in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel != "." and (rel.startswith((".git", "tests", "bench")) or in_folders(rel, builds)):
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

def project_path(path, root):
    """The path inside the project of a file, symlinks resolved, or None outside of it."""
    real = os.path.realpath(path)
    top = os.path.realpath(root)
    if real == top or not real.startswith(top + os.sep):
        return None
    return os.path.relpath(real, top)


def resolve(include, quoted, including, root, top_folders):
    """The project path an include names, or None for a header from outside the project."""
    candidates = []
    if quoted:
        candidates.append(os.path.normpath(os.path.join(os.path.dirname(including), include)))
    candidates.append(os.path.normpath(include))
    for candidate in candidates:
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            # Through a symlinked folder the header is the one the link leads to.
            return project_path(os.path.join(root, candidate), root) or candidate
    # A header made at build time (build/generated) under a folder of the program.
    first = os.path.normpath(include).split("/")[0]
    if first in top_folders:
        return os.path.normpath(include)
    return None


class Order:
    """The steps, the folders free of the toolkit and the exceptions, with the rule between units."""

    def __init__(self):
        self.steps = parse_layers(LAYERS)
        self.wx_free = WX_FREE.split()
        self.exceptions = {}
        for line in EXCEPTIONS.splitlines():
            parts = line.split(None, 2)
            if len(parts) >= 2:
                self.exceptions[(parts[0], parts[1])] = 0
        self.top_folders = {unit.split("/")[0] for unit in self.steps} | {"tests", "bench"}

    def unit(self, path):
        if path.endswith(TEMPLATE_SUFFIX):
            path = path[:-len(TEMPLATE_SUFFIX)]
        return unit_of(path, self.steps)

    def toolkit_free(self, path):
        stem = os.path.splitext(path)[0]
        return any(path == w or stem == w or path.startswith(w + "/") for w in self.wx_free)

    def against(self, unit, to, count=True):
        """How the use of unit `to` by `unit` goes against the order ("above", "beside"), or None."""
        if to == unit or self.steps[to] < self.steps[unit]:
            return None
        key = (unit, to)
        if key in self.exceptions:
            if count:
                self.exceptions[key] += 1
            return None
        return "beside" if self.steps[to] == self.steps[unit] else "above"


def placed_unit(order, use, path, note, problems):
    """The unit of a header that a source uses, or None with the problem told (a header of the tests
    or benchmarks, or of no step)."""
    if path.startswith(("tests/", "bench/")):
        problems.append(f"{use} of the tests or benchmarks{note}")
        return None
    unit = order.unit(path)
    if unit is None:
        problems.append(f"{use}, which no step of the order holds{note}")
    return unit


def scan_sources(root, order, files, libraries, closure, problems):
    """The text of every source: its step, its includes, the toolkit in the folders free of it."""
    steps = order.steps
    for path in files:
        unit = order.unit(path)
        if unit is None:
            problems.append(f"{path}: no step of the order holds it: add its folder to scripts/check_layers.py")
            continue
        library = library_of(path, libraries)
        free = order.toolkit_free(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        for number, raw in enumerate(lines, 1):
            where = f"{path}:{number}"
            text = COMMENT.sub(" ", raw)
            if free and TOOLKIT_CLASS.match(text):
                problems.append(f"{where}: {unit} declares a class of the toolkit, which {unit} never uses")
                continue
            if MACRO_INCLUDE.match(text):
                problems.append(f"{where}: includes a header that a macro names: name the header itself")
                continue
            match = INCLUDE.match(text)
            if not match:
                continue
            quoted, header = match.group(1) == '"', match.group(2).strip()
            if TOOLKIT.match(header):
                if free:
                    problems.append(f"{where}: {unit} includes {header} of the toolkit, which {unit} never uses")
                continue
            target = resolve(header, quoted, path, root, order.top_folders)
            if target is None:
                if quoted:
                    problems.append(f"{where}: includes {header}, which is no file of the program")
                continue
            to = placed_unit(order, f"{where}: includes {target}", target, "", problems)
            if to is None:
                continue
            relation = order.against(unit, to)
            if relation:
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
        if directory and order.toolkit_free(directory) and "velmora_wx" in closure[name]:
            problems.append(f"library {name} of {directory}, which is free of the toolkit, links velmora_wx in CMake")


def code_only(text):
    """The text with its comments, string and character literals blanked out; lines stay where they
    were."""
    def blank(match):
        if match.lastgroup == "number":
            return match.group(0)
        return re.sub(r"[^\n]", " ", match.group(0))
    return NOT_CODE.sub(blank, text)


def check_registry_calls(root, files, problems):
    """The windows' code calls none of the functions that reach for the registry's main window,
    document or family."""
    for path in files:
        if not path.startswith(WINDOW_FOLDERS):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            code = code_only(f.read())
        for number, line in enumerate(code.splitlines(), 1):
            for match in REGISTRY_CALL.finditer(line):
                problems.append(f"{path}:{number}: calls {match.group(1)}(), which the windows do not: a window "
                                f"receives the document, session or family it serves from the object that makes "
                                f"it, and a dialog's parent from its caller or DialogParent()")


def check_family_edit_calls(root, files, problems):
    """Only the person editor and the attachment and children dialogs reach the open family to
    change it; the other windows read it through the session."""
    pending = {}
    for line in FAMILY_EDIT_PENDING.splitlines():
        parts = line.split(None, 1)
        if parts:
            pending[parts[0]] = 0
    for path in files:
        if not path.startswith(FAMILY_WINDOW_FOLDERS) or path.startswith(FAMILY_EDIT_FOLDERS):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            code = code_only(f.read())
        for number, line in enumerate(code.splitlines(), 1):
            for match in FAMILY_EDIT.finditer(line):
                if path in pending:
                    pending[path] += 1
                    continue
                problems.append(f"{path}:{number}: uses {match.group(1)}, which reaches the open family to change "
                                f"it: a window reads the family through the session's GetFamily() and changes it "
                                f"through the session's operations (only the person editor and the attachment "
                                f"and children dialogs use FamilyForEdit())")
    for path, count in sorted(pending.items()):
        if count == 0 and path in files:
            problems.append(f'the pending entry "{path}" of FamilyForEdit() is needed no more')


# --- What the build shows ----------------------------------------------------------------------

# A header of the toolkit, by the folders it is installed in.
TOOLKIT_PATH = re.compile(r"/(wx|wx-[\d.]+|gtk|gtk-[\d.]+|gdk|gdk-pixbuf(-[\d.]+)?|cairo|pango|pango-[\d.]+|"
                          r"glib|glib-[\d.]+|gio|gio-unix-[\d.]+|X11)/")
UNITY_SOURCE = re.compile(r"(^|/)unity_\d+_(cxx|c)\.(cxx|c)$")
OBJECT = re.compile(r"(?:^|/)CMakeFiles/([^/]+)\.dir/.*\.o$")


def ask_codemodel(build):
    """Asks CMake's file API for the targets of the build; CMake answers when it next configures it."""
    query = os.path.join(build, ".cmake", "api", "v1", "query")
    os.makedirs(query, exist_ok=True)
    open(os.path.join(query, "codemodel-v2"), "a").close()


def codemodel(build):
    """The targets of the build's file-API reply: name -> {type, sources, deps, artifacts}."""
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    if not glob.glob(os.path.join(reply, "index-*.json")):
        raise RuntimeError(f"{build}: CMake wrote no file-API reply")
    index_path = sorted(glob.glob(os.path.join(reply, "index-*.json")))[-1]
    with open(index_path, encoding="utf-8") as f:
        index = json.load(f)
    model_file = None
    for entry in index["reply"].values():
        if isinstance(entry, dict) and entry.get("kind") == "codemodel":
            model_file = entry["jsonFile"]
    if model_file is None:
        raise RuntimeError(f"{build}: the file-API reply holds no codemodel")
    with open(os.path.join(reply, model_file), encoding="utf-8") as f:
        model = json.load(f)
    source_root = model["paths"]["source"]
    targets, by_id = {}, {}
    configuration = model["configurations"][0]
    for entry in configuration["targets"]:
        with open(os.path.join(reply, entry["jsonFile"]), encoding="utf-8") as f:
            target = json.load(f)
        by_id[target["id"]] = target["name"]
        sources = []
        for source in target.get("sources", []):
            path = source["path"]
            full = path if os.path.isabs(path) else os.path.join(source_root, path)
            sources.append(full)
        targets[target["name"]] = {
            "type": target["type"],
            "sources": sources,
            "deps": [d["id"] for d in target.get("dependencies", [])],
            "artifacts": [os.path.join(build, a["path"]) if not os.path.isabs(a["path"]) else a["path"]
                          for a in target.get("artifacts", [])],
            "folder": target["paths"]["source"],
        }
    for target in targets.values():
        target["deps"] = sorted({by_id[d] for d in target["deps"] if d in by_id})
    return targets


def link_graph(build):
    """Target -> every target it links, directly or through others, as CMake's own graph of the
    build gives them (CMake's file API leaves out links that close a cycle of static libraries)."""
    with tempfile.TemporaryDirectory() as folder:
        dot = os.path.join(folder, "links.dot")
        subprocess.run(["cmake", f"--graphviz={dot}", build], check=True, capture_output=True)
        with open(dot, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
    labels = dict(re.findall(r'^\s*"(node\d+)" \[ label = "((?:[^"\\]|\\.)*)"', text, re.M))
    direct = {}
    for source, target in re.findall(r'^\s*"(node\d+)" -> "(node\d+)"', text, re.M):
        if source in labels and target in labels:
            direct.setdefault(labels[source], set()).add(labels[target])
    closure = {}
    for name in direct:
        seen, todo = set(), [name]
        while todo:
            for dep in direct.get(todo.pop(), ()):
                if dep not in seen:
                    seen.add(dep)
                    todo.append(dep)
        closure[name] = seen
    return direct, closure


def recorded_deps(build):
    """Object -> the files the compiler read for it, first its own source, as ninja recorded them."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True).stdout
    # The log keeps objects the build no longer makes (a source taken out, a switch to a unity build).
    made = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], check=True, capture_output=True).stdout
    live = {line.rsplit(": ", 1)[0] for line in made.decode("utf-8", "surrogateescape").splitlines()}
    objects, current = {}, None
    for line in out.decode("utf-8", "surrogateescape").splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            current = line.split(": #deps", 1)[0]
            if current not in live:
                current = None
                continue
            objects[current] = []
        elif current is not None:
            path = line.strip()
            objects[current].append(path if os.path.isabs(path) else os.path.join(build, path))
    return objects


class Build:
    def __init__(self, root, build, order, builds):
        self.root, self.build, self.order = root, build, order
        self.builds = [os.path.realpath(os.path.join(root, b)) for b in builds] + [os.path.realpath(build)]
        # Drawing the graph configures the build once more, which also writes the file-API reply.
        ask_codemodel(build)
        self.direct, closure = link_graph(build)
        self.targets = codemodel(build)
        for name, target in self.targets.items():
            target["deps"] = sorted(set(target["deps"]) | closure.get(name, set()))
        self.top = os.path.realpath(root)
        self.places = {}

    def place(self, path):
        """The program path of a file the build read, or ("outside", real path) for the system's."""
        if path not in self.places:
            self.places[path] = self.find_place(path)
        return self.places[path]

    def find_place(self, path):
        real = os.path.realpath(path)
        for build in self.builds:
            if real.startswith(build + os.sep):
                # A file the build made stands where its path below the build (below generated/)
                # puts it; CMake's own files (the unity sources among them) stand nowhere.
                inside = os.path.relpath(real, build).split(os.sep)
                if "CMakeFiles" in inside:
                    return None
                return "/".join(inside[1:] if inside[0] == "generated" else inside)
        if real.startswith(self.top + os.sep):
            return os.path.relpath(real, self.top)
        return ("outside", real)

    def program_targets(self):
        """The targets made of program sources (not of tests/ or bench/), each with its sources."""
        found = {}
        for name, target in self.targets.items():
            if target["type"] not in ("STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "EXECUTABLE",
                                      "MODULE_LIBRARY"):
                continue
            sources = []
            for source in target["sources"]:
                placed = self.place(source)
                if isinstance(placed, str) and self.order.unit(placed) is not None and \
                        not placed.startswith(NOT_PROGRAM):
                    sources.append(placed)
            folder = target["folder"]
            if folder.split("/")[0] in ("tests", "bench") or not sources:
                continue
            found[name] = sources
        return found


def folder_libraries(program):
    """Folder -> the library whose sources lie there."""
    folders = {}
    for name, sources in program.items():
        for source in sources:
            folders.setdefault(os.path.dirname(source), set()).add(name)
    return folders


def library_of_header(path, folders):
    folder = os.path.dirname(path)
    while True:
        if folder in folders:
            return folders[folder]
        if not folder:
            return set()
        folder = os.path.dirname(folder)


def check_reads(build, program, problems):
    """Every header an object read against the unit of its source (of its target, for a unity
    object) and against the libraries its target links."""
    order, steps = build.order, build.order.steps
    folders = folder_libraries(program)
    seen = set()
    for obj, reads in sorted(recorded_deps(build.build).items()):
        match = OBJECT.search(obj)
        if not match or match.group(1) not in program or not reads:
            continue
        name = match.group(1)
        first = build.place(reads[0])
        unity = UNITY_SOURCE.search(reads[0]) is not None
        if unity:
            readers = program[name]
        elif isinstance(first, str) and order.unit(first) is not None:
            readers = [first]
        else:
            continue
        units = {order.unit(r) for r in readers}
        top = max(steps[u] for u in units)
        free = all(order.toolkit_free(r) for r in readers)
        who = f"{readers[0]}" if not unity else f"target {name} (unity {os.path.basename(reads[0])})"
        allowed_libraries = {name} | set(build.targets[name]["deps"])
        for path in reads[1:]:
            placed = build.place(path)
            if placed is None:
                continue
            if isinstance(placed, tuple):
                if free and TOOLKIT_PATH.search(placed[1]):
                    key = (who, "toolkit")
                    if key not in seen:
                        seen.add(key)
                        problems.append(f"{who}: read {placed[1]} of the toolkit, which it never uses "
                                        f"(as the compiler read it)")
                continue
            if placed in readers:
                continue
            key = (who, placed)
            if key in seen:
                continue
            seen.add(key)
            to = placed_unit(order, f"{who}: read {placed}", placed, " (as the compiler read it)", problems)
            if to is None:
                continue
            if unity:
                relation = None if to in units or steps[to] < top else \
                    ("beside" if steps[to] == top else "above")
            else:
                relation = order.against(next(iter(units)), to, count=False)
            if relation:
                unit = next(iter(units)) if not unity else "its sources"
                step = steps[unit] if not unity else top
                problems.append(f"{who}: {unit} (step {step}) read {placed} of {to} (step {steps[to]}), "
                                f"which is {relation} it (as the compiler read it)")
                continue
            owners = library_of_header(placed, folders)
            if owners and not owners & allowed_libraries:
                problems.append(f"{who}: target {name} read {placed} of library {'/'.join(sorted(owners))}, "
                                f"which it does not link")


def check_links(build, program, problems):
    """A library links only libraries whose folders lie below its own, and none links back; a
    library free of the toolkit does not link it."""
    order, steps = build.order, build.order.steps
    top = {name: max(steps[order.unit(s)] for s in sources) for name, sources in program.items()}

    def program_links(name, seen):
        # The program's libraries a target links directly, through any interface library.
        found = set()
        for dep in build.direct.get(name, ()):
            if dep in program:
                found.add(dep)
            elif dep not in seen:
                seen.add(dep)
                found |= program_links(dep, seen)
        return found

    for name in sorted(program):
        for dep in sorted(program_links(name, set())):
            if dep == name:
                continue
            if name in build.targets[dep]["deps"]:
                if name < dep:
                    problems.append(f"library {name} and library {dep} link each other in CMake")
            elif top[dep] > top[name]:
                problems.append(f"library {name} (up to step {top[name]}) links library {dep} "
                                f"(up to step {top[dep]}), which is above it in CMake")
        if all(order.toolkit_free(s) for s in program[name]) and "velmora_wx" in build.targets[name]["deps"]:
            problems.append(f"library {name}, which is free of the toolkit, links velmora_wx in CMake")


def archive_symbols(path):
    """(defined, undefined) symbols of a static library."""
    out = subprocess.run(["nm", "-g", "-P", path], check=True, capture_output=True).stdout
    defined, undefined = set(), set()
    for line in out.decode("utf-8", "surrogateescape").splitlines():
        parts = line.split()
        if len(parts) < 2 or line.endswith(":"):
            continue
        symbol, kind = parts[0], parts[1]
        if kind == "U":
            undefined.add(symbol)
        elif kind not in ("w", "v"):
            defined.add(symbol)
    return defined, undefined - defined


def check_symbols(build, program, problems):
    """A library needs no symbol that only libraries it does not link define."""
    symbols = {}
    for name in program:
        target = build.targets[name]
        if target["type"] != "STATIC_LIBRARY":
            continue
        for artifact in target["artifacts"]:
            if os.path.isfile(artifact):
                symbols[name] = archive_symbols(artifact)
    defined_in = {}
    for name, (defined, _) in symbols.items():
        for symbol in defined:
            defined_in.setdefault(symbol, set()).add(name)
    wanted = {}
    for name, (_, undefined) in sorted(symbols.items()):
        allowed = {name} | set(build.targets[name]["deps"])
        for symbol in undefined:
            owners = defined_in.get(symbol)
            if owners and not owners & allowed:
                wanted.setdefault(name, []).append((symbol, owners))
    for name, found in sorted(wanted.items()):
        names = demangle([symbol for symbol, _ in found])
        for (_, owners), readable in sorted(zip(found, names), key=lambda item: item[1]):
            problems.append(f"library {name} uses {readable}, which only library {'/'.join(sorted(owners))} "
                            f"defines and {name} does not link")


def demangle(names):
    if not names:
        return []
    out = subprocess.run(["c++filt"], input="\n".join(names) + "\n", check=True, capture_output=True,
                         text=True).stdout
    return out.splitlines()


def check(root, build):
    order = Order()
    builds = build_folders(root)
    libraries, aggregates = read_libraries(root, builds)
    closure = dependency_closure(libraries, aggregates)
    files = program_files(root, builds)
    if not files:
        print("check-layers: no sources found", file=sys.stderr)
        return 1
    problems = []
    scan_sources(root, order, files, libraries, closure, problems)
    check_registry_calls(root, files, problems)
    check_family_edit_calls(root, files, problems)
    if build is not None:
        if not os.path.isfile(os.path.join(build, "build.ninja")):
            print(f"check-layers: {build} is no configured ninja build: configure and build it first, "
                  f"or give --sources-only", file=sys.stderr)
            return 1
        made = Build(root, build, order, builds)
        program = made.program_targets()
        check_reads(made, program, problems)
        check_links(made, program, problems)
        check_symbols(made, program, problems)
    for (source, target), used in order.exceptions.items():
        if used == 0:
            problems.append(f'the exception "{source} {target}" is needed no more: take it out of '
                            f"scripts/check_layers.py")
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} problem(s) against the order of docs/architecture.md")
        return 1
    print("check-layers: every source has its step and every include follows the order of docs/architecture.md"
          + ("" if build is None else ", in the sources and in what the build read and linked"))
    return 0


def main(argv):
    args = argv[1:]
    sources_only = "--sources-only" in args
    args = [a for a in args if a != "--sources-only"]
    if not args or len(args) > 2:
        print("usage: check_layers.py <source folder> [build folder | --sources-only]", file=sys.stderr)
        return 2
    root = os.path.abspath(args[0])
    build = None if sources_only else os.path.abspath(args[1] if len(args) > 1 else os.path.join(root, "build-test"))
    return check(root, build)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
