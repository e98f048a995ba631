#!/usr/bin/env bash
# The Wine prefix of a build folder, named by WINEPREFIX. "start" makes it (once) and keeps its
# wineserver running for a minute after its last program ends, so each test starts in a tenth
# of a second instead of three; "stop" ends that server.
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix of the build folder}"
export WINEPREFIX
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
case "${1:-}" in
start)
    # A server that is still up from an earlier run is kept; -p on it would fail. The server
    # and the services wineboot leaves running get no output pipe of the caller's: CTest would
    # wait for them to close it.
    "$wineserver" -p60 </dev/null >/dev/null 2>&1 || true
    "$(dirname "$0")/wine-run.sh" wineboot --init </dev/null >/dev/null 2>&1
    # Windows has Times New Roman; Wine here has its metric twin from fonts-liberation, which it
    # does not pick on its own.
    "$(dirname "$0")/wine-run.sh" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
        /v 'Times New Roman' /t REG_SZ /d 'Liberation Serif' /f </dev/null >/dev/null 2>&1
    ;;
stop) "$wineserver" -k || true ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
