#!/usr/bin/env bash
# The windows read the session's open family and change it only through the session. The probe,
# compiled as a window's source, must compile as it stands (it reads the family, records got by
# look-up and the persons in load order); each of its writes, compiled on its own, must fail on its
# own line and for the family's being read-only there.
# Usage: tests/scripts/check-family-const.sh <C++ compiler> <source root> <build folder>
set -uo pipefail
compiler="$1"
root="$2"
build="$3"
probe="$root/tests/probes/views/FamilyWriteProbe.cpp"
compile() {
    "$compiler" -std=c++20 -fsyntax-only -fno-diagnostics-color -I"$root" -I"$build/generated" "$@" "$probe" 2>&1
}

if ! output=$(compile); then
    echo "check-family-const: the probe's reads of the family do not compile:" >&2
    echo "$output" >&2
    exit 1
fi
failed=0
writes=$(grep -oE '// write [0-9]+$' "$probe" | grep -oE '[0-9]+$')
for write in $writes; do
    line=$(grep -n "// write $write\$" "$probe" | cut -d: -f1)
    if output=$(compile -DFAMILY_WRITE="$write"); then
        echo "check-family-const: write $write (line $line) compiles: a window can change the family" >&2
        failed=1
        continue
    fi
    errors=$(grep -c "error:" <<<"$output")
    if [ "$errors" -ne 1 ] ||
        ! grep -Eq "FamilyWriteProbe.cpp:$line:.*(read-only|discards qualifiers|invalid conversion)" <<<"$output"; then
        echo "check-family-const: write $write failed otherwise than on its own line ($line):" >&2
        echo "$output" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1
echo "check-family-const: the family and its records are read-only to the windows ($(wc -w <<<"$writes") writes refused)"
