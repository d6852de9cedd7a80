#!/usr/bin/env bash
# Installs what is needed, builds Velmora with AddressSanitizer and UBSan and runs every test,
# then fuzzes the GEDCOM reader and the PNG reader for a bounded time. Test programs of windows
# start an X server each (tests/support/wx/own-display.sh); the run as a whole also has one, for
# anything else.
set -euo pipefail
cd "$(dirname "$0")/.."
# The whole run's duration is printed at its end, also when a step fails.
started=$SECONDS
trap 'echo "scripts/test.sh took $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"' EXIT
bash scripts/install-deps.sh
bash scripts/check-layers.sh
BUILD=${VELMORA_TEST_BUILD:-build-test}
# The sanitizers' checks make every linked program large (about 300 MB at -O0 with full debug
# information and position-independent code, 9 GB for the whole tree). Light optimisation, line
# tables only and fixed addresses keep the tree near 3 GB, with file and line still in every report.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DCMAKE_C_FLAGS_DEBUG="-Og -g1" -DCMAKE_EXE_LINKER_FLAGS=-no-pie
cmake --build "$BUILD"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd "$BUILD" && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j "$(nproc)" "$@")
bash scripts/test-threads.sh
bash scripts/fuzz-gedcom.sh
VELMORA_FUZZ_SECONDS=${VELMORA_FUZZ_PNG_SECONDS:-30} bash scripts/fuzz-png.sh
