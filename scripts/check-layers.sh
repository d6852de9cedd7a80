#!/usr/bin/env bash
# Checks the direction of the includes and links against the order of docs/architecture.md (the
# order and the rules are in scripts/check_layers.py): every source has its step, an include goes
# only downward and to a library that its own library depends on, the folders free of the toolkit
# never use it; in the build, what each object read, what each library links and the symbols it
# needs keep the same order. Prints each problem and fails when there is one.
# Usage: scripts/check-layers.sh [build folder, default build-test | --sources-only]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 "$root/scripts/check_layers.py" "$root" "${1:-$root/build-test}"
