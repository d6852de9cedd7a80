#!/usr/bin/env bash
# Runs one test program on an X server of its own. Programs of controls and dialogs test focus,
# input and painting; on a display shared by tests running in parallel, one program's window
# takes the focus from another's. The server picks a free display number itself (-displayfd),
# so parallel starts never race for the same number.
set -uo pipefail
fdfile=$(mktemp)
server=
trap '[[ -n "$server" ]] && kill "$server" 2>/dev/null; rm -f "$fdfile"' EXIT
trap 'exit 143' TERM INT
# The server holds none of the test's output streams: were this script killed before its trap
# runs, a server left behind would otherwise keep the test runner waiting for the end of output.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$fdfile" </dev/null >/dev/null 2>&1 &
server=$!
for _ in $(seq 1 200); do
    [[ -s "$fdfile" ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "own-display: the X server did not start" >&2
        exit 1
    fi
    sleep 0.05
done
number=$(head -n1 "$fdfile" | tr -d '[:space:]')
if [[ -z "$number" ]]; then
    echo "own-display: the X server gave no display number" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
exit $?
