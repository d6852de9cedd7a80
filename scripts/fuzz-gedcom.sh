#!/usr/bin/env bash
# Builds the GEDCOM reader's fuzz target (clang, libFuzzer, AddressSanitizer and UBSan) in
# build-fuzz/ and runs it for a bounded time (60 s unless VELMORA_FUZZ_SECONDS says otherwise),
# seeded with the GEDCOM files of the shared corpus and of the test data. A finding fails the
# run; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${VELMORA_FUZZ_BUILD:-build-fuzz}
SECONDS_TO_RUN=${VELMORA_FUZZ_SECONDS:-60}

# The build tools that run during the build are sanitized too; their exit-time leaks are not findings.
export ASAN_OPTIONS=${ASAN_OPTIONS_BUILD:-detect_leaks=0}
CC=clang CXX=clang++ cmake -S tests/fuzz -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target GedcomReaderFuzz

SEEDS=()
for folder in "${VELMORA_CORPUS_DIR:-../shared/corpus}/gedcom" tests/data/gedcom; do
    if [ -d "$folder" ]; then SEEDS+=("$folder"); fi
done
mkdir -p "$BUILD/fuzz-corpus" "$BUILD/artifacts"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$BUILD/GedcomReaderFuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=16384 -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/" "$BUILD/fuzz-corpus" "${SEEDS[@]}"
