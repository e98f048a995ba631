#!/usr/bin/env bash
# The command that the README and scripts/run.sh give for a machine without a display must
# start the program: xvfb-run with exactly their options, the program showing its window.
#
#   tests/e2e/check_xvfb_run.sh path/to/tamrik
set -euo pipefail
tamrik=$(realpath "$1")
top=$(cd "$(dirname "$0")/../.." && pwd)

printed=$(grep -o "xvfb-run [^\"]*build/src/app/tamrik" "$top/scripts/run.sh")
grep -qF "$printed" "$top/README.md" || { echo "README does not give: $printed" >&2; exit 1; }
# The options between "xvfb-run" and the program, as printed.
eval "set -- ${printed#xvfb-run }"
options=("${@:1:$#-1}")

# The program runs until its window is found, then is ended.
env -u DISPLAY xvfb-run "${options[@]}" sh -c '
    "$0" & pid=$!
    if timeout 20 xdotool search --sync --onlyvisible --name "^Form3\$" >/dev/null; then
        kill $pid; echo "the window \"Form3\" was shown"
    else
        kill $pid; echo "no window \"Form3\" within 20 s" >&2; exit 1
    fi' "$tamrik"
