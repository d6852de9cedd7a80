#!/usr/bin/env bash
# Checks the direction of the includes against the order of docs/architecture.md (the order and
# the rules are in scripts/check_layers.py): every source has its step, an include goes only
# downward and to a library that its own library depends on, the folders free of the toolkit never
# use it. Prints each problem and fails when there is one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 "$root/scripts/check_layers.py" "$root"
