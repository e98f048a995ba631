#!/usr/bin/env bash
# The Windows build, from Linux: configures and builds the windows preset (Debian's MinGW-w64)
# and runs its tests, the Windows programs under Wine. The Linux test run calls this once.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows
