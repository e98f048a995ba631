#!/usr/bin/env bash
# The Windows build, from Linux: configures and builds the windows preset (Debian's MinGW-w64)
# and runs its tests, the Windows programs under Wine. The Linux test run calls this once, with
# its own tamrik-cli, against which tamrik-cli.exe is then compared use by use.
#
#   scripts/check-windows-build.sh [path/to/linux/tamrik-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows
if [[ -n ${1:-} ]]; then
    WINEPREFIX=$PWD/build-windows/wineprefix \
        tests/windows/compare_cli.sh "$1" build-windows/src/cli/tamrik-cli.exe
fi
