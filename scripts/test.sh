#!/usr/bin/env bash
# Installs what is needed, builds Velmora with AddressSanitizer and UBSan and runs every test,
# runs the tests of the threaded parts with ThreadSanitizer (scripts/test-threads.sh), builds the
# whole tree once more with clang (compiled and linked, not run), installs that build into a scratch
# folder and makes its Debian package (scripts/test-install.sh), then fuzzes the GEDCOM reader and
# the PNG reader for a bounded time. Warnings are errors in every build. Test programs of windows
# start an X server each (tests/support/wx/own-display.sh); the run as a whole also has one, for
# anything else. Each stage's duration is printed when it ends, and all of them with the whole
# run's at the end, also when a stage fails.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
stage_name=
stage_began=$SECONDS
stages=
duration() { echo "$(($1 / 60)) min $(($1 % 60)) s"; }
end_stage() {
    [ -n "$stage_name" ] || return 0
    local line
    line="$stage_name: $(duration $((SECONDS - stage_began)))"
    echo "== $line"
    stages+="  $line"$'\n'
    stage_name=
}
stage() {
    end_stage
    stage_name=$1
    stage_began=$SECONDS
    echo "== $stage_name"
}
trap 'status=$?; [ -n "$stage_name" ] && [ $status -ne 0 ] && stage_name+=" (failed)"; end_stage
      printf "scripts/test.sh stages:\n%s" "$stages"
      echo "scripts/test.sh took $(duration $((SECONDS - started)))"' EXIT

stage deps
bash scripts/install-deps.sh

stage build
bash scripts/check-paths.sh
BUILD=${VELMORA_TEST_BUILD:-build-test}
# The sanitizers' checks make every linked program large (about 300 MB at -O0 with full debug
# information and position-independent code, 9 GB for the whole tree). Light optimisation, line
# tables only and fixed addresses keep the tree near 3 GB, with file and line still in every report.
# Warnings are errors in this build (VELMORA_WERROR follows the sanitizers).
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DCMAKE_C_FLAGS_DEBUG="-Og -g1" -DCMAKE_EXE_LINKER_FLAGS=-no-pie
cmake --build "$BUILD"
bash scripts/check-layers.sh "$BUILD"

stage tests
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The test programs carry these suppressions built in; the file serves any other sanitized program
# a test starts. Quoted, since the checkout's path may hold blanks.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=\'$PWD/tests/support/lsan/lsan-suppressions.txt\'}
(cd "$BUILD" && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j "$(nproc)" "$@")

stage threads
bash scripts/test-threads.sh

stage clang
# Without sanitizers or optimisation: this build only shows that clang takes the whole tree.
CLANG_BUILD=${VELMORA_CLANG_BUILD:-build-clang}
CC=clang CXX=clang++ cmake -S . -B "$CLANG_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=OFF \
    -DVELMORA_WERROR=ON -DVELMORA_TESTS=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" -DCMAKE_C_FLAGS_DEBUG="-O0 -g0"
cmake --build "$CLANG_BUILD"

stage install
# The clang build installed into a scratch folder and packaged: the installed program starts and
# imports a GEDCOM file named on its command line.
bash scripts/test-install.sh "$CLANG_BUILD"

stage fuzz
bash scripts/fuzz-gedcom.sh
VELMORA_FUZZ_SECONDS=${VELMORA_FUZZ_PNG_SECONDS:-30} bash scripts/fuzz-png.sh
end_stage
