"""Fails when the program makes a file-system path from a text, or a text from a path, other than
through platform/core/FileSystemPath.h (PathFromText, TextFromPath) or its toolkit twin
platform/ui/WxPaths.h (PathFromWx, WxFromPath).

The standard library converts a wide string to a path, and a path to a wide string, through the
C locale: under LANG=C a name such as "Förster.png" then throws or comes back mangled. The
program's own door converts through UTF-8 alone.

Usage: check_paths.py ROOT. Reads the C++ files git tracks below ROOT, leaving out tests/ and
bench/ (they make their scratch paths from narrow texts), and prints each place it refuses as
"file:line: reason: text". Status 1 when there is one, 0 otherwise.
"""

import re
import subprocess
import sys

# The door itself.
DOOR = {"platform/core/FileSystemPath.cpp", "platform/ui/WxPaths.cpp"}
SKIPPED = ("tests/", "bench/")

PATH = r"(?:std::filesystem|fs)::path"
# A parameter list: a type, then a name ("const std::wstring& path", "int n").
PARAMETERS = re.compile(r"^\s*(?:const\s+)?[A-Za-z_][\w:<>]*\s*[&*]*\s+[&*]*\w+\s*[,)=]")

RULES = [
    (re.compile(r"\.(?:generic_)?wstring\s*\(\s*\)"), "a path read as wide text through the locale (use TextFromPath)"),
    (re.compile(r"\.(?:generic_)?u8string\s*\(\s*\)|\bu8path\s*\("), "another UTF-8 door (use PathFromText/TextFromPath)"),
    (re.compile(r"FromUtf8\s*\([^;]*\.(?:string|native)\s*\(\s*\)"), "a path's bytes made text by hand (use TextFromPath)"),
    (re.compile(r"wxString(?:::FromUTF8|\s+\w+)?\s*[({][^;]*\.(?:string|native)\s*\(\s*\)"),
     "a path's bytes handed to the toolkit by hand (use WxFromPath)"),
    (re.compile(r"ToStdString\s*\(\s*wxConvUTF8\s*\)[^;]*\)|" + PATH + r"[^;]*ToStdW?string|"
                r"/\s*[\w.>-]+\.ToStd(?:String|Wstring)\s*\("),
     "a toolkit text made a path by hand (use PathFromWx)"),
]
# A path constructed from an expression: "fs::path(x)", "fs::path{x}", "fs::path name(x)".
CONSTRUCTION = re.compile(PATH + r"\s*(?:\w+\s*)?[({](?P<argument>[^;]*)")


def refusals(text):
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        for rule, reason in RULES:
            if rule.search(code):
                yield number, reason, line.strip()
                break
        else:
            for found in CONSTRUCTION.finditer(code):
                argument = found.group("argument").lstrip()
                if not argument or argument[0] in ")}\"" or PARAMETERS.match(argument):
                    continue
                yield number, "a path constructed from a text (use PathFromText or PathFromWx)", line.strip()
                break


def main(root):
    files = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard",
                            "*.cpp", "*.h"], check=True, capture_output=True, text=True).stdout.split()
    failed = 0
    for name in sorted(set(files)):
        if name in DOOR or name.startswith(SKIPPED):
            continue
        try:
            with open(f"{root}/{name}", encoding="utf-8", errors="replace") as source:
                text = source.read()
        except FileNotFoundError:
            continue
        for number, reason, line in refusals(text):
            print(f"{name}:{number}: {reason}: {line}")
            failed += 1
    if failed:
        print(f"{failed} place(s) make paths outside platform/core/FileSystemPath.h")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
