#!/usr/bin/env bash
# Builds the GEDCOM reader's fuzz target (clang, libFuzzer, AddressSanitizer and UBSan) in
# build-fuzz/ and runs it for a bounded time (60 s unless VELMORA_FUZZ_SECONDS says otherwise),
# seeded with the GEDCOM files of the shared corpus and of the test data. A finding fails the
# run; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
fuzz_build GedcomReaderFuzz

SEEDS=()
for folder in "${VELMORA_CORPUS_DIR:-../shared/corpus}/gedcom" tests/data/gedcom; do
    if [ -d "$folder" ]; then SEEDS+=("$folder"); fi
done
fuzz_run GedcomReaderFuzz "${VELMORA_FUZZ_SECONDS:-60}" "$BUILD/fuzz-corpus" "${SEEDS[@]}"
