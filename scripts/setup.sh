#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian's packages. Safe to run again:
# when everything is there already it asks no package server at all.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb x11-xkb-utils x11-utils xdotool xclip openbox
    # screenshots of the Windows program's walk under Wine (xwd)
    x11-apps
    # the Windows program: MinGW-w64 cross compilers, GoogleTest's sources for its core tests,
    # Wine to run them
    mingw-w64 icoutils googletest wine64
    # the Windows installer, and 32-bit Wine to run it (NSIS installers are 32-bit programs)
    nsis wine32:i386
    # the Debian package (CPack asks dpkg-shlibdeps for the library dependencies)
    dpkg-dev
    # fonts the windows ask for: Times New Roman's and Tahoma's metric twins
    fonts-liberation fonts-wine
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    # wine32:i386 comes from the i386 architecture's package lists.
    dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
