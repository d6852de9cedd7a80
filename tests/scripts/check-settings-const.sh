#!/usr/bin/env bash
# The windows read the session's settings and change them only through the session. One compile
# of the probe: the only error must be the read-only one on its line marked "write", so the reads
# and the change through ChangeOptions compile, and the direct write does not, for that reason.
# Usage: tests/scripts/check-settings-const.sh <C++ compiler> <source root> <build folder>
set -uo pipefail
compiler="$1"
root="$2"
build="$3"
probe="$root/tests/probes/SettingsWriteProbe.cpp"
line=$(grep -n '// write$' "$probe" | cut -d: -f1)

if output=$("$compiler" -std=c++20 -fsyntax-only -fno-diagnostics-color -I"$root" -I"$build/generated" \
    "$probe" 2>&1); then
    echo "check-settings-const: a window can write the session's settings past ChangeOptions" >&2
    exit 1
fi
errors=$(grep -c "error:" <<<"$output")
if [ "$errors" -ne 1 ] || ! grep -Eq "SettingsWriteProbe.cpp:$line:.*(read-only object|cannot assign)" <<<"$output"; then
    echo "check-settings-const: the probe failed otherwise than on its direct write (line $line):" >&2
    echo "$output" >&2
    exit 1
fi
echo "check-settings-const: the settings are read-only to the windows"
