#!/usr/bin/env bash
# Fails when program code makes a file-system path from a text (or a text from a path) other than
# through platform/core/FileSystemPath.h or platform/ui/WxPaths.h: the standard library's own
# conversions depend on the locale (the rules are in scripts/check_paths.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The system's interpreter where there is one: the shim of a version manager in PATH costs a
# second or more at every start, and the tests start these checks dozens of times.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
exec "$py" "$root/scripts/check_paths.py" "$root"
