#!/usr/bin/env bash
# Builds the GEDCOM reader's fuzz target (clang, libFuzzer, AddressSanitizer and UBSan) in
# build-fuzz/ and runs it for a bounded time (60 s unless VELMORA_FUZZ_SECONDS says otherwise),
# seeded with the GEDCOM files of the test data (tests/data/gedcom). A finding fails the
# run; the input that caused it is kept in build-fuzz/artifacts/. At the end a short run on small
# inputs prints how many inputs a second the target takes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
fuzz_build GedcomReaderFuzz

fuzz_run GedcomReaderFuzz "${VELMORA_FUZZ_SECONDS:-60}" "$BUILD/fuzz-corpus" tests/data/gedcom

# The rate for small inputs (at most 256 bytes), from a short run seeded with one small file.
SMALL="$BUILD/small-corpus"
rm -rf "$SMALL"
mkdir -p "$SMALL"
printf '0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n1 BIRT\n2 DATE 1900\n0 TRLR\n' >"$SMALL/seed.ged"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$BUILD/GedcomReaderFuzz" -max_total_time="${VELMORA_FUZZ_SMALL_SECONDS:-10}" -max_len=256 -timeout=20 \
    -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/" "$SMALL" 2>"$BUILD/small-inputs.log"
RATE=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$BUILD/small-inputs.log")
echo "GEDCOM fuzz target: ${RATE:-?} inputs a second for inputs of up to 256 bytes"
