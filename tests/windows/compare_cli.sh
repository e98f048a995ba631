#!/usr/bin/env bash
# tamrik-cli.exe under Wine against the Linux tamrik-cli, command by command: the same standard
# output, standard error and exit code for a table of real uses, errors included, with files,
# standard input, CRLF line breaks and characters outside ASCII. Standard output is written
# byte for byte on both (a table keeps its line breaks); messages on standard error end their
# line the Windows way there, so their line breaks are compared, not their carriage returns.
#
#   WINEPREFIX=... tests/windows/compare_cli.sh path/to/linux/tamrik-cli path/to/tamrik-cli.exe
set -uo pipefail
linux=$(realpath "$1")
exe=$(realpath "$2")
wine_run=$(realpath "$(dirname "$0")/../../scripts/wine-run.sh")
work=$(mktemp -d /tmp/tamrik-cli-wine.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf '%s\n' "// Digits 0-9, common cathode, segment A on bit 0" "const uint8_t seg[10] = {" \
    "    0x3F, 0x06, 0x5B, 0x4F, 0x66,  // 0-4" "    0x6D, 0x7D, 0x07, 0x7F, 0x6F   /* 5-9 */" \
    "};" >seg.h
printf '%s\r\n' "flash char buf[ ] = {" "0b00111111,      // 0" "0b00000110       // 1" "};" >crlf.txt
printf '%s\n' "{0x3F, SEG_A|SEG_B, 0x06}" >macro.h

# One use per line: the arguments, then "<" and a file for standard input where there is one.
cases=(
    "codes BC --all"
    "font 0123456789 --wiring max7219 --format hex --dialect progmem --name digits"
    "font 12.34 --wiring tm1637 --format hex"
    "font --ascii --format hex --dialect sdcc"
    "font 7 --glyph 7=ABCF --flip --format dec"
    "invert 0b0110"
    "invert-array crlf.txt"
    "convert --from a0 --to a0 --to-anode seg.h"
    "convert --from auto --to a7 < seg.h"
    "identify seg.h"
    "show --wiring auto < seg.h"
    "show 0x5B"
    "convert --from a7 --to a0 macro.h"
    "font Ж"
    "font Щ12"
    "codes X"
    "font 0 --dialect turbo"
)

failures=0
for use in "${cases[@]}"; do
    input=/dev/null
    args=$use
    if [[ $use == *" < "* ]]; then
        input=${use##* < }
        args=${use% < *}
    fi
    read -r -a words <<<"$args"
    "$linux" "${words[@]}" <"$input" >linux.out 2>linux.err
    linux_status=$?
    "$wine_run" "$exe" "${words[@]}" <"$input" >wine.out 2>wine.err
    wine_status=$?
    sed -i 's/\r$//' wine.err
    if [[ $linux_status == "$wine_status" ]] && cmp -s linux.out wine.out &&
        cmp -s linux.err wine.err; then
        echo "ok   - tamrik-cli $use (exit $wine_status)"
    else
        echo "FAIL - tamrik-cli $use: exit $linux_status on Linux, $wine_status under Wine"
        diff linux.out wine.out | head -5 | sed 's/^/       out: /'
        diff linux.err wine.err | head -5 | sed 's/^/       err: /'
        failures=$((failures + 1))
    fi
done
((failures == 0)) || { echo "CLI UNDER WINE FAILED ($failures)"; exit 1; }
echo "CLI UNDER WINE PASSED"
