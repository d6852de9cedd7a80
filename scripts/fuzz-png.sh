#!/usr/bin/env bash
# Builds the PNG reader's fuzz target (clang, libFuzzer, AddressSanitizer and UBSan) in
# build-fuzz/ and runs it for a bounded time (30 s unless VELMORA_FUZZ_SECONDS says otherwise),
# seeded with small PNG files that ImageMagick and ffmpeg write (RGB and RGBA, every row filter,
# several IDAT chunks). A finding fails the run; the input that caused it is kept in
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
fuzz_build PngReaderFuzz

SEEDS="$BUILD/png-seeds"
mkdir -p "$SEEDS"
if [ -z "$(ls -A "$SEEDS")" ]; then
    convert -size 17x9 gradient:red-blue PNG24:"$SEEDS/gradient-rgb.png"
    convert -size 13x11 xc:none -fill '#3366cc80' -draw 'circle 6,5 6,1' PNG32:"$SEEDS/circle-rgba.png"
    convert -size 40x30 plasma:fractal -seed 3 PNG24:"$SEEDS/plasma-rgb.png"
    for pred in none sub up avg paeth mixed; do
        for format in rgb24 rgba; do
            ffmpeg -nostdin -loglevel error -y -f lavfi -i "testsrc=size=37x21:rate=1" -frames:v 1 \
                -pix_fmt "$format" -pred "$pred" "$SEEDS/testsrc-$pred-$format.png"
        done
    done
fi
fuzz_run PngReaderFuzz "${VELMORA_FUZZ_SECONDS:-30}" "$BUILD/png-corpus" "$SEEDS"
