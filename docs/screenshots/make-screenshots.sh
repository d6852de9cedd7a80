#!/bin/bash
# Makes the pictures of the common controls and dialogs in this folder, at 100 % and at 200 %
# display scaling, on a virtual display with a window manager (openbox when installed). Needs a
# built tree (default build/) with the GUI test programs, xvfb-run and ImageMagick's import:
#     bash docs/screenshots/make-screenshots.sh [build folder]
# The pictures with a family import royal92.ged from tests/data/gedcom.
# Every program runs, also after one has failed; the failures are listed at the end, and the
# script then ends with a non-zero status.
here="$(cd "$(dirname "$0")" && pwd)"
bin="$(cd "${1:-$here/../../build}" && pwd)/bin" || exit 1
failed=()
for scale in 1 2; do
    # Every test program that has pictures to make: its disabled DISABLED_Screenshots.* tests.
    for program in "$bin"/test_*; do
        [ -x "$program" ] || continue
        grep -qa 'DISABLED_Screenshots' "$program" || continue
        if ! GDK_SCALE=$scale VELMORA_SCREENSHOT_DIR="$here" VELMORA_SCREENSHOT_SUFFIX="-${scale}00" \
            xvfb-run -a -s "-screen 0 2800x1800x24" bash -c '
                if command -v openbox >/dev/null; then openbox & wm=$!; sleep 1; fi
                "$0" --gtest_also_run_disabled_tests --gtest_filter="DISABLED_Screenshots.*"
                status=$?
                [ -n "$wm" ] && kill $wm
                exit $status' "$program"; then
            failed+=("$(basename "$program") at ${scale}00 %")
        fi
    done
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Screenshots failed:" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
