#!/usr/bin/env bash
# Lists the writable static state of the program's built libraries (namespace scope, static
# members, statics inside functions, thread-local storage) and fails on any that is neither a
# constant, a slot of the service registry nor named with its reason in
# scripts/mutable-globals.txt (the rules are in scripts/check_globals.py).
# Usage: scripts/check-globals.sh [build folder, default build-test]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The system's interpreter where there is one: the shim of a version manager in PATH costs a
# second or more at every start, and the tests start these checks dozens of times.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
exec "$py" "$root/scripts/check_globals.py" "$root" "${1:-$root/build-test}"
