#!/usr/bin/env bash
# Runs a Windows test program under Wine on the display in DISPLAY (scripts/with-xvfb.sh gives
# one). A wineserver of the prefix that is already running keeps the display it started with
# (or none), so this one starts afresh and is ended afterwards.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$wineserver" -k 2>/dev/null
"$here/../../scripts/wine-run.sh" "$@"
status=$?
"$wineserver" -k 2>/dev/null
exit $status
