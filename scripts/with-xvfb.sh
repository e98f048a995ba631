#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb. -displayfd lets the server pick a free
# display number and report it once it accepts connections, so parallel runs never race for a
# number. -noreset keeps the keymap that setxkbmap sets: without it the server resets to plain
# "us" as soon as setxkbmap disconnects.
set -euo pipefail
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 100); do
    [[ -s $number ]] && break
    sleep 0.1
done
[[ -s $number ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$number")" "$@"
