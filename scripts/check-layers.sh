#!/usr/bin/env bash
# Checks the direction of the includes and links against the order of docs/architecture.md (the
# order and the rules are in scripts/check_layers.py): every source has its step, an include goes
# only downward and to a library that its own library depends on, the folders free of the toolkit
# never use it; in the build, what each object read, what each library links and the symbols it
# needs keep the same order. Prints each problem and fails when there is one.
# Usage: scripts/check-layers.sh [build folder, default build-test | --sources-only]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The system's interpreter where there is one: the shim of a version manager in PATH costs a
# second or more at every start, and the tests start these checks dozens of times.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
exec "$py" "$root/scripts/check_layers.py" "$root" "${1:-$root/build-test}"
