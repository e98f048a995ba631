#!/usr/bin/env bash
# Installs from Debian's packages what building and running the program need ("run", the
# default), that and what building its Debian packages needs ("package"), what building the
# browser edition's site needs ("web"), or all of that and everything the tests and benchmarks
# need too ("test"). Safe to run again: when everything is there already it asks no package
# server at all. --list prints the set's packages instead.
#
#   scripts/setup.sh [run|package|web|test] [--list]
set -euo pipefail

run_packages=(
    cmake ninja-build g++
    # tamrik-cli's argument parser (header-only)
    libcli11-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
    # fonts the windows ask for: Times New Roman's and Tahoma's metric twins
    fonts-liberation fonts-wine
    # a virtual display for machines without one; xvfb-run needs xauth
    xvfb xauth
)
# The browser edition: emscripten (its linker runs node with Debian's acorn), GoogleTest's
# sources for the suites it builds, Python for the layout generator and the fonts the site ships.
web_packages=(
    cmake ninja-build python3 emscripten node-acorn googletest fonts-liberation fonts-wine
)
package_packages=(
    build-essential dpkg-dev debhelper fakeroot
)
test_packages=(
    clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    x11-xkb-utils x11-utils xdotool xclip openbox
    # tamrik-cli's tables compiled by the compilers of their dialects
    python3 gcc-avr binutils-avr avr-libc sdcc
    # the firmware builds that take their tables from the CMake package (AVR and Cortex-M)
    gcc-arm-none-eabi libnewlib-arm-none-eabi make
    # screenshots of the Windows program's walk under Wine (xwd)
    x11-apps
    # the Windows program: MinGW-w64 cross compilers, djpeg for its pictures (netpbm checks
    # them), GoogleTest's sources for its core tests, Wine to run them
    mingw-w64 icoutils libjpeg-turbo-progs netpbm googletest wine64
    # the Windows installer, and 32-bit Wine to run it (NSIS installers are 32-bit programs)
    nsis wine32:i386
    # the packages' checks: lintian, AppStream and desktop entry validators, manual pages
    lintian appstream desktop-file-utils man-db bash-completion
    # which packages' files building from the run set alone opens
    strace
    # the browser edition's walk and benchmarks in headless Chromium through WebDriver
    chromium chromium-driver python3-selenium
)

packages=("${run_packages[@]}")
case "${1:-run}" in
run) ;;
package) packages+=("${package_packages[@]}") ;;
web) packages=("${web_packages[@]}") ;;
test) packages+=("${package_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh [run|package|web|test] [--list]" >&2
    exit 2
    ;;
esac
if [[ ${2:-} == --list ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    # wine32:i386 comes from the i386 architecture's package lists.
    if [[ " ${missing[*]} " == *" wine32:i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q \
        --no-install-recommends "${missing[@]}"
fi
