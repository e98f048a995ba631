#!/usr/bin/env bash
# Builds the Windows program (the windows preset, Debian's MinGW-w64) and packs it twice in
# build-windows/package/: a portable zip (tamrik.exe, tamrik-cli.exe with the CMake package in
# cmake\ beside it, and a short README in Russian and English) and an installer made with NSIS
# (makensis, Debian's nsis) that installs the same.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target tamrik tamrik-cli tamrik_installer

version=$(sed -n 's/^project(tamrik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=build-windows/package
rm -rf "$out"
mkdir -p "$out/tamrik-$version"
cp build-windows/src/win32/tamrik.exe build-windows/src/cli/tamrik-cli.exe "$out/tamrik-$version/"
mkdir "$out/tamrik-$version/cmake"
cp build-windows/src/win32/cmake/*.cmake "$out/tamrik-$version/cmake/"
# Windows' Notepad reads a README with CRLF line ends.
sed 's/$/\r/' resources/README-windows.txt >"$out/tamrik-$version/README.txt"
(cd "$out" && python3 -m zipfile -c "tamrik-$version-windows-x64.zip" "tamrik-$version")

cp "build-windows/src/win32/tamrik-$version-setup.exe" "$out/"
ls -l "$out"/*.zip "$out"/*.exe
