#!/usr/bin/env bash
# The resource script compiles and carries the icon group MAINICON with its fifteen images and
# the application manifest. Arguments: windres, the resource script.
set -euo pipefail
windres=$1
rc=$2
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$windres" "$rc" -O coff -o "$out/tamrik_rc.o"
listing="$("$windres" -J coff -i "$out/tamrik_rc.o" -O rc)"
grep -q '^"MAINICON" 14 ' <<<"$listing" || { echo "no MAINICON icon group" >&2; exit 1; }
grep -q 'Has 15 elements' <<<"$listing" || { echo "MAINICON does not hold 15 images" >&2; exit 1; }
grep -q '^1 24 ' <<<"$listing" || { echo "no application manifest" >&2; exit 1; }
echo "tamrik.rc: MAINICON with 15 images, manifest"
