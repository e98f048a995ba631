#!/usr/bin/env bash
# Checks the two Debian packages that scripts/package.sh left in build-deb/ as a Debian user
# meets them: lintian finds no error and no warning, no binary carries a library search path,
# the metainfo and desktop entry validate, and then, installed with apt-get on this machine,
# tamrik-cli prints a table, the manual pages render, the bash completion completes, a CMake
# project finds the Tamrik package with no hint and builds a table with it, tamrik shows its
# window; removed again, they leave no file behind.
#
#   tests/packaging/check_packages.sh [build folder of the test build, for its binaries]
set -uo pipefail
cd "$(dirname "$0")/../.."
build_tree=${1:-build-ci}

failures=0
ok() { echo "ok   - $*"; }
fail() {
    echo "FAIL - $*"
    failures=$((failures + 1))
}
check() { # what, command...
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
gui=$(ls build-deb/tamrik_*.deb 2>/dev/null | head -n1)
cli=$(ls build-deb/tamrik-cli_*.deb 2>/dev/null | head -n1)
[[ -f $gui && -f $cli ]] || {
    echo "FAIL - no packages in build-deb/ (run scripts/package.sh)"
    exit 1
}

# --- one version everywhere -----------------------------------------------------------------
project=$(sed -n 's/^project(tamrik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
check "changelog version $(dpkg-parsechangelog -S Version) is the project's $project" \
    test "$(dpkg-parsechangelog -S Version)" = "$project"
for deb in "$gui" "$cli"; do
    check "$(basename "$deb") has version $project" test "$(dpkg-deb -f "$deb" Version)" = "$project"
done

# --- lintian ----------------------------------------------------------------------------------
lintian_out=$(lintian --display-info --fail-on error,warning "$gui" "$cli" 2>&1)
status=$?
printf '%s\n' "$lintian_out" | sed 's/^/       lintian: /'
check "lintian: no error, no warning" test $status -eq 0

# --- what the packages hold -----------------------------------------------------------------
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$gui" "$unpacked/gui"
dpkg-deb -x "$cli" "$unpacked/cli"
no_search_path() { [[ -f $1 ]] && ! readelf -d "$1" | grep -qE 'RPATH|RUNPATH'; }
for binary in "$unpacked/gui/usr/bin/tamrik" "$unpacked/cli/usr/bin/tamrik-cli" \
    "$build_tree/src/app/tamrik" "$build_tree/src/cli/tamrik-cli"; do
    check "no RPATH or RUNPATH in ${binary#"$unpacked"/}" no_search_path "$binary"
done
check "tamrik-cli depends on no Qt library" \
    sh -c "! dpkg-deb -f '$cli' Depends | grep -qi qt"
check "metainfo valid" appstreamcli validate --no-net --no-color \
    "$unpacked/gui/usr/share/metainfo/org.example.tamrik.metainfo.xml"
check "desktop entry valid" desktop-file-validate \
    "$unpacked/gui/usr/share/applications/tamrik.desktop"

# --- installed ------------------------------------------------------------------------------
files_of() { dpkg -L tamrik tamrik-cli 2>/dev/null | while read -r f; do [[ -f $f ]] && echo "$f"; done; }
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    "./$gui" "./$cli" >/dev/null
check "both packages installed" dpkg-query -W tamrik tamrik-cli
installed=$(files_of)

table=$(tamrik-cli font 0123 --wiring tm1637 --format hex)
expected=$(printf '%s\n' "flash char buf[ ] = {" "0x3F      ,// 0 '0'" "0x06      ,// 1 '1'" \
    "0x5B      ,// 2 '2'" "0x4F       // 3 '3'" "};")
check "installed tamrik-cli prints the TM1637 table" test "$table" = "$expected"
check "tamrik-cli --version says $project" sh -c "tamrik-cli --version | grep -qw '$project'"
for page in tamrik tamrik-cli; do
    warnings=$(LANG=C.UTF-8 man --warnings -l "/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    check "man page $page(1) renders without a warning" test -z "$warnings"
done

completions() { # words of the command line; prints what Tab offers for the last one
    # A non-interactive bash loads the completion as an interactive one would on the first Tab:
    # through bash-completion's loader, from where the package put it.
    bash -c 'source /usr/share/bash-completion/bash_completion
        __load_completion tamrik-cli || exit 1
        function=$(complete -p tamrik-cli | sed -n "s/.*-F \([^ ]*\) .*/\1/p")
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        "$function" tamrik-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' completions "$@"
}
check "completion: tamrik-cli f<Tab> gives font" test "$(completions tamrik-cli f)" = font
check "completion: --wiring <Tab> gives the presets" \
    test "$(completions tamrik-cli font --wiring '' | sort | tr '\n' ' ')" = "a0 a7 max7219 tm1637 "

# A CMake project as a user writes it, with no hint where the package is: find_package finds
# /usr/share/cmake/Tamrik, and the build step writes the header with the installed tamrik-cli.
cmake_user() {
    local project
    project=$(mktemp -d)
    cat >"$project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.19)
project(user C)
find_package(Tamrik 1.0 REQUIRED)
tamrik_font_table(digits TEXT "0123" WIRING tm1637 FORMAT hex DIALECT plain)
add_executable(user main.c)
target_link_libraries(user PRIVATE digits)
EOF
    printf '#include "digits.h"\nint main(void) { return digits[DIGITS_COUNT - 1] != 0x4F; }\n' \
        >"$project/main.c"
    cmake -S "$project" -B "$project/build" -G Ninja >/dev/null &&
        grep -qx 'TAMRIK_CLI:FILEPATH=/usr/bin/tamrik-cli' "$project/build/CMakeCache.txt" &&
        cmake --build "$project/build" >/dev/null && "$project/build/user"
    local status=$?
    rm -rf "$project"
    return $status
}
check "find_package(Tamrik) finds /usr/share/cmake/Tamrik; its table builds and runs" cmake_user

shown() {
    scripts/with-xvfb.sh sh -c 'tamrik & pid=$!
        timeout 20 xdotool search --sync --onlyvisible --name "^Form3\$" >/dev/null; found=$?
        kill $pid; exit $found' 2>/dev/null
}
check "installed tamrik shows its window" shown

# --- removed --------------------------------------------------------------------------------
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 purge -y -q \
    tamrik tamrik-cli >/dev/null
left=$(for f in $installed; do [[ -e $f ]] && echo "$f"; done)
check "removed: $(wc -w <<<"$installed") files, none left behind" test -z "$left"
[[ -n $left ]] && printf '       left: %s\n' $left

if ((failures)); then
    echo "PACKAGES FAILED ($failures)"
    exit 1
fi
echo "PACKAGES PASSED"
