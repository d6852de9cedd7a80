#!/usr/bin/env python3
"""The check of the program's writable static state (run through scripts/check-globals.sh).

State that outlives a call belongs to an object that is handed down: the session, the application
object, a registered service. This check reads the symbol tables of the program's built libraries
(every static library of the build folder outside tests/ and bench/) and lists every object in a
writable section (.data, .bss and thread-local storage; not .rodata or .data.rel.ro): variables at
namespace scope, static members and statics inside functions alike. An object passes when

- it is a slot of the service registry (TRegistry<...>::s_pCurrent, platform/core/Registry.h), or
- the source file it was compiled from declares it const or constexpr (a constant that is made at
  start lands in .bss too) and nothing in its type is writable behind the const: no pointer or
  reference to non-const data (raw, or a unique_ptr, shared_ptr, weak_ptr, span or
  reference_wrapper of a non-const type), no mutable member, in its template arguments or in the
  members of its classes (as far as the program's sources define them), or
- a line of scripts/mutable-globals.txt names it (a regular expression on the demangled name; the
  line says why it stays).

Anything else fails the check, and so does a line of the list that no object matches any more.
"""

import os
import re
import subprocess
import sys

WRITABLE = re.compile(r"^\.(data|bss|tdata|tbss)(\..*)?$")
NOT_WRITABLE = re.compile(r"^\.data\.rel\.ro")
# What the compiler, the sanitizers and the runtime add: guard variables, type information,
# virtual tables, the sanitizers' own globals, local labels, references for unwinding.
ARTEFACT = re.compile(r"^(_ZGV|_ZTV|_ZTI|_ZTS|_ZTT|_ZTH|_ZTW|__asan|__odr_asan|__sancov|__ubsan|__tsan|"
                      r"\.L|DW\.ref\.|__gcov|__llvm)")
REGISTRY_SLOT = re.compile(r"^TRegistry<.*>::s_pCurrent$")
LAST_NAME = re.compile(r"(?:^|::)(\w+)(?:\[abi:cxx11\])?$")


def program_libraries(build):
    found = []
    for folder, dirs, files in os.walk(build):
        relative = os.path.relpath(folder, build)
        first = relative.split(os.sep)[0]
        if first in ("tests", "bench", "_deps", "CMakeFiles", "Testing"):
            dirs[:] = []
            continue
        found += [os.path.join(folder, f) for f in files if f.endswith(".a")]
    return sorted(found)


def writable_objects(library):
    """(member, mangled name) of each object in a writable section of the archive."""
    out = subprocess.run(["objdump", "-t", library], check=True, capture_output=True, text=True).stdout
    member = ""
    objects = []
    for line in out.splitlines():
        head = re.match(r"^(\S+):\s+file format", line)
        if head:
            member = head.group(1)
            continue
        if "\t" not in line:
            continue
        left, right = line.split("\t", 1)
        fields = left.split()
        if len(fields) < 2:
            continue
        section = fields[-1]
        if not WRITABLE.match(section) or NOT_WRITABLE.match(section):
            continue
        # Objects; thread-local ones carry no object flag.
        thread_local = section.startswith((".tbss", ".tdata"))
        if " O " not in left + " " and not thread_local:
            continue
        parts = right.split(None, 1)
        if len(parts) < 2:
            continue
        name = parts[1].strip()
        if name.startswith(".hidden "):
            name = name[len(".hidden "):]
        if not name or name.startswith(".") or ARTEFACT.match(name):
            continue
        objects.append((member, name))
    return objects


def demangle(names):
    if not names:
        return []
    out = subprocess.run(["c++filt"], input="\n".join(names) + "\n", check=True, capture_output=True,
                         text=True).stdout
    return out.splitlines()


def program_sources(root, suffixes):
    """The program's files with these endings (outside tests/, bench/ and build folders)."""
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top in ("tests", "bench", ".git") or top.startswith("build") or not os.path.isdir(path):
            continue
        for folder, _, files in os.walk(path):
            for f in files:
                if f.endswith(suffixes):
                    yield os.path.join(folder, f)


def sources_by_name(root):
    """The program's sources by file name."""
    found = {}
    for path in program_sources(root, (".cpp",)):
        found.setdefault(os.path.basename(path), []).append(path)
    return found


def WithoutTemplateArguments(line):
    """The line with its template arguments taken out: a const vector of pointers is constant."""
    previous = None
    while previous != line:
        previous, line = line, re.sub(r"<[^<>;]*>", "", line)
    return line


# Standard handles through which a const object still reaches writable data: their first template
# argument is what they point to.
HANDLES = {"unique_ptr", "shared_ptr", "weak_ptr", "span", "reference_wrapper"}
KEYWORDS = {"const", "constexpr", "volatile", "static", "inline", "mutable", "unsigned", "signed", "long",
            "short", "typename", "struct", "class", "enum"}


def split_arguments(text):
    """The template name and the top-level template arguments of a type ("a::b<c, d<e>>")."""
    start = text.find("<")
    if start < 0:
        return text.strip(), []
    end = text.rfind(">")
    name, inner = text[:start].strip(), text[start + 1:end if end > start else len(text)]
    arguments, depth, current = [], 0, ""
    for char in inner:
        if char in "<([":
            depth += 1
        elif char in ">)]":
            depth -= 1
        if char == "," and depth == 0:
            arguments.append(current.strip())
            current = ""
        else:
            current += char
    if current.strip():
        arguments.append(current.strip())
    return name, arguments


def outside_arguments(text):
    """The type without what stands in its template arguments."""
    previous = None
    while previous != text:
        previous, text = text, re.sub(r"<[^<>]*>", "", text)
    return text


def has_const(text):
    return re.search(r"\bconst(expr)?\b", text) is not None


class TypeReader:
    """Reads whether the data behind a const object of a type may still change."""

    def __init__(self, classes):
        self.classes = classes  # class name -> list of (bases, body) of its definitions
        self.seen = {}

    def writable(self, type_text, depth=0):
        """Why a const object of this type is writable state, or None."""
        type_text = type_text.strip()
        if depth > 8 or not type_text or "(" in outside_arguments(type_text):
            return None  # a function or a pointer to one
        outer = outside_arguments(type_text)
        if "*" in outer or "&" in outer:
            # What the last pointer or reference leads to: "T* const" keeps T writable, "const T*" and
            # "T const*" do not, though what a const T holds may still be.
            pointee = type_text[:max(type_text.rfind("*"), type_text.rfind("&"))].strip()
            head = pointee[:pointee.rfind("*")] if "*" in outside_arguments(pointee) else pointee
            if not has_const(outside_arguments(head)):
                return f"a pointer or reference to non-const {head.strip()}"
            return self.writable(head, depth + 1)
        name, arguments = split_arguments(type_text)
        last = re.sub(r"^.*::", "", name).strip()
        last = " ".join(w for w in last.split() if w not in KEYWORDS)
        if last in HANDLES and arguments:
            if not has_const(outside_arguments(arguments[0])):
                return f"a {last} of non-const {arguments[0]}"
        for argument in arguments:
            reason = self.writable(argument, depth + 1)
            if reason:
                return reason
        if name.startswith(("std::", "wx")) or not last:
            return None
        return self.class_writable(last, arguments, depth)

    def class_writable(self, name, arguments, depth):
        key = (name, tuple(arguments))
        if key in self.seen:
            return self.seen[key]
        self.seen[key] = None  # a class that holds itself
        reason = None
        for bases, body, parameters in self.classes.get(name, []):
            # A template's parameters stand for the arguments it is given here.
            for parameter, argument in zip(parameters, arguments):
                body = re.sub(r"\b" + re.escape(parameter) + r"\b", lambda _: argument, body)
                bases = [re.sub(r"\b" + re.escape(parameter) + r"\b", lambda _: argument, b) for b in bases]
            if re.search(r"\bmutable\b", body):
                reason = f"{name} has a mutable member"
                break
            for member in members(body):
                why = self.writable(member, depth + 1)
                if why:
                    reason = f"{name} holds {why}"
                    break
            if reason:
                break
            for base in bases:
                why = self.writable(base, depth + 1)
                if why:
                    reason = why
                    break
            if reason:
                break
        self.seen[name] = reason
        return reason


def members(body):
    """The types of the data members of a class body (methods, statics and nested types left out)."""
    flat, depth = "", 0
    for char in body:
        if char == "{":
            depth += 1
            if depth == 1:
                flat += "{}"
            continue
        if char == "}":
            depth -= 1
            continue
        if depth == 0:
            flat += char
    found = []
    for statement in flat.split(";"):
        statement = re.sub(r"\b(public|protected|private)\s*:(?!:)", " ", statement)
        statement = re.sub(r"\[\[[^\]]*\]\]", " ", statement).strip()
        statement = statement.split("=", 1)[0].replace("{}", " ").strip()
        if not statement or "(" in outside_arguments(statement) or re.search(r"\boperator\b", statement) or \
                re.match(r"(using|typedef|friend|static|enum|template|class|struct|union|constexpr)\b", statement):
            continue
        # The type is what stands before the member's name (an array's size taken away).
        statement = re.sub(r"\[[^\]]*\]\s*$", "", statement)
        type_text = re.sub(r"\b\w+\s*$", "", statement).strip()
        if type_text:
            found.append(type_text)
    return found


def program_classes(root):
    """The class definitions of the program's sources and headers: name -> [(bases, body, template
    parameters)]."""
    classes = {}
    head = re.compile(r"(?:template\s*<([^<>]*)>\s*)?\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)"
                      r"(?:\s+final)?\s*(?::([^{;]*))?\{")
    for path in program_sources(root, (".h", ".hpp", ".hxx", ".hh", ".cpp", ".cc", ".cxx", ".inl")):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = re.sub(r"//[^\n]*|/\*.*?\*/", " ", source.read(), flags=re.S)
        for match in head.finditer(text):
            depth, i = 1, match.end()
            while i < len(text) and depth:
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                i += 1
            bases = [re.sub(r"\b(public|protected|private|virtual)\b", "", b).strip()
                     for b in (match.group(3) or "").split(",") if b.strip()]
            parameters = [p.split("=")[0].split()[-1] for p in (match.group(1) or "").split(",")
                          if p.split("=")[0].split()]
            classes.setdefault(match.group(2), []).append((bases, text[match.end():i - 1], parameters))
    return classes


UNITY_MEMBER = re.compile(r"^unity_\d+_cxx\.cxx\.o$")
UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.M)


def member_sources(library, member, sources):
    """The source files an object file of the library was compiled from: for an object of a unity
    build, the files its batch includes (CMake writes the batch beside the target's objects)."""
    if UNITY_MEMBER.match(member):
        target = re.sub(r"^lib|\.a$", "", os.path.basename(library))
        batch = os.path.join(os.path.dirname(library), "CMakeFiles", target + ".dir", "Unity", member[:-2])
        try:
            with open(batch, encoding="utf-8", errors="replace") as text:
                return UNITY_INCLUDE.findall(text.read())
        except OSError:
            return []
    return sources.get(member[:-2] if member.endswith(".o") else member, [])


def declared_constant(name, paths, cache, types):
    """(whether one of the source files declares name const or constexpr, and why the data behind
    it may change all the same, or None)."""
    key = (tuple(paths), name)
    if key not in cache:
        # A declaration that begins const or constexpr and names no pointer or reference on the way:
        # "const T* p" is a pointer that changes.
        declaration = re.compile(r"^\s*(?:(?:static|inline)\s+)*(?:const|constexpr)\b[^;*&=()]*?\b" +
                                 re.escape(name) + r"\s*(?:\[|=|\{|;|\()")
        typed = re.compile(r"^\s*(?:(?:static|inline)\s+)*(?:const|constexpr)\b(.*?)\b" + re.escape(name) +
                           r"\s*(?:\[|=|\{|;|\()")
        found, reason = False, None
        for path in paths:
            with open(path, encoding="utf-8", errors="replace") as source:
                for line in source:
                    if declaration.search(WithoutTemplateArguments(line)):
                        found = True
                        match = typed.search(line)
                        if match:
                            reason = types.writable(match.group(1))
                        break
            if found:
                break
        cache[key] = (found, reason)
    return cache[key]


def read_allowed(path):
    allowed = []
    with open(path, encoding="utf-8") as listing:
        for number, raw in enumerate(listing, 1):
            line = raw.split("#", 1)[0].strip()
            if line:
                allowed.append((number, line, re.compile(line)))
    return allowed


def main():
    if len(sys.argv) != 3:
        print("usage: check_globals.py <source folder> <build folder>", file=sys.stderr)
        return 2
    root, build = sys.argv[1], sys.argv[2]
    libraries = program_libraries(build)
    if not libraries:
        print(f"check-globals: no libraries in {build}: build the program first", file=sys.stderr)
        return 1
    listing = os.path.join(root, "scripts", "mutable-globals.txt")
    allowed = read_allowed(listing)
    used = set()
    sources = sources_by_name(root)
    cache = {}
    types = TypeReader(program_classes(root))
    problems = []
    for library in libraries:
        objects = writable_objects(library)
        names = demangle([name for _, name in objects])
        for (member, _), name in zip(objects, names):
            if name.startswith("std::"):
                continue  # the standard library's own statics, instantiated in our objects
            if REGISTRY_SLOT.match(name):
                continue
            last = LAST_NAME.search(name)
            constant, reason = declared_constant(last.group(1), member_sources(library, member, sources), cache,
                                                types) if last \
                else (False, None)
            if constant and not reason:
                continue
            matched = [number for number, _, pattern in allowed if pattern.search(name)]
            if matched:
                used.update(matched)
                continue
            why = f" (const, but writable through {reason})" if reason else ""
            problems.append(f"{os.path.basename(library)}({member}): {name}{why}")
    for number, text, _ in allowed:
        if number not in used:
            problems.append(f"{listing}:{number}: no object is named so any more: {text}")
    for problem in sorted(set(problems)):
        print(f"check-globals: {problem}")
    if problems:
        print("check-globals: state at namespace scope or in a function's static belongs to an object that "
              "is handed down (the session, the application, a registered service); a constant is "
              "declared const; what must stay is named in scripts/mutable-globals.txt "
              "with why.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
