# The part of the fuzz scripts that they share; sourced by scripts/fuzz-*.sh from the tree's root.
# The fuzz targets are built with clang, libFuzzer, AddressSanitizer and UBSan in build-fuzz/
# (VELMORA_FUZZ_BUILD), each runs for a bounded time, and a finding fails the run with the input
# that caused it kept in build-fuzz/artifacts/.
BUILD=${VELMORA_FUZZ_BUILD:-build-fuzz}

# fuzz_build TARGET
fuzz_build() {
    # The build tools that run during the build are sanitized too; their exit-time leaks are not findings.
    ASAN_OPTIONS=${ASAN_OPTIONS_BUILD:-detect_leaks=0} CC=clang CXX=clang++ \
        cmake -S tests/fuzz -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    ASAN_OPTIONS=${ASAN_OPTIONS_BUILD:-detect_leaks=0} cmake --build "$BUILD" --target "$1"
}

# fuzz_run TARGET SECONDS CORPUS [SEED FOLDER ...]
fuzz_run() {
    local target=$1 seconds=$2 corpus=$3
    shift 3
    mkdir -p "$corpus" "$BUILD/artifacts"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$BUILD/$target" -max_total_time="$seconds" -max_len=16384 -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/" "$corpus" "$@"
}
