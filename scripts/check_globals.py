#!/usr/bin/env python3
"""The check of the program's writable static state (run through scripts/check-globals.sh).

State that outlives a call belongs to an object that is handed down: the session, the application
object, a registered service. This check reads the symbol tables of the program's built libraries
(every static library of the build folder outside tests/ and bench/) and lists every object in a
writable section (.data, .bss and thread-local storage; not .rodata or .data.rel.ro): variables at
namespace scope, static members and statics inside functions alike. An object passes when

- it is a slot of the service registry (TRegistry<...>::s_pCurrent, platform/core/Registry.h), or
- the source file it was compiled from declares it const or constexpr (a constant that is made at
  start lands in .bss too), or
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


def sources_by_name(root):
    """The program's sources by file name (outside tests/, bench/ and build folders)."""
    found = {}
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top in ("tests", "bench", ".git") or top.startswith("build") or not os.path.isdir(path):
            continue
        for folder, _, files in os.walk(path):
            for f in files:
                if f.endswith(".cpp"):
                    found.setdefault(f, []).append(os.path.join(folder, f))
    return found


def WithoutTemplateArguments(line):
    """The line with its template arguments taken out: a const vector of pointers is constant."""
    previous = None
    while previous != line:
        previous, line = line, re.sub(r"<[^<>;]*>", "", line)
    return line


def declared_constant(name, member, sources, cache):
    """Whether the source of the object file member declares name const or constexpr."""
    source_name = member[:-2] if member.endswith(".o") else member
    key = (source_name, name)
    if key not in cache:
        # A declaration that begins const or constexpr and names no pointer or reference on the way:
        # "const T* p" is a pointer that changes.
        declaration = re.compile(r"^\s*(?:(?:static|inline)\s+)*(?:const|constexpr)\b[^;*&=()]*?\b" +
                                 re.escape(name) + r"\s*(?:\[|=|\{|;|\()")
        found = False
        for path in sources.get(source_name, []):
            with open(path, encoding="utf-8", errors="replace") as source:
                if any(declaration.search(WithoutTemplateArguments(line)) for line in source):
                    found = True
                    break
        cache[key] = found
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
            if last and declared_constant(last.group(1), member, sources, cache):
                continue
            matched = [number for number, _, pattern in allowed if pattern.search(name)]
            if matched:
                used.update(matched)
                continue
            problems.append(f"{os.path.basename(library)}({member}): {name}")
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
