#!/usr/bin/env bash
# Fails when program code makes a file-system path from a text (or a text from a path) other than
# through platform/core/FileSystemPath.h or platform/ui/WxPaths.h: the standard library's own
# conversions depend on the locale (the rules are in scripts/check_paths.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 "$root/scripts/check_paths.py" "$root"
