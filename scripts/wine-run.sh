#!/usr/bin/env bash
# Runs a Windows program under Debian's wine64 in the Wine prefix WINEPREFIX names (each build
# folder keeps its own), with Wine's own chatter and its Mono and Gecko installers silenced.
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix of the build folder}"
export WINEPREFIX
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEDEBUG="${WINEDEBUG:--all}"
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
exec "$wine64" "$@"
