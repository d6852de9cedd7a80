#!/usr/bin/env bash
# Builds the tests of the parts that run on several threads (the family's load and open, the
# GEDCOM reading, the date check, the thumbnails, the text pool the load's threads hand on, the
# helpers that run parts in order or free in the background) with ThreadSanitizer in build-tsan/
# (VELMORA_TSAN_BUILD) and runs them. A data race or a lock-order problem fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${VELMORA_TSAN_BUILD:-build-tsan}
PROGRAMS=(test_platform_core test_platform_text test_platform_image test_model test_gedcom test_session_family)
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_TSAN=ON -DVELMORA_TESTS=ON \
    -DVELMORA_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$BUILD" --target "${PROGRAMS[@]}"
labels=$(IFS='|'; echo "^(${PROGRAMS[*]})\$")
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:history_size=4}
(cd "$BUILD" && ctest --output-on-failure -j "$(nproc)" -L "$labels")
