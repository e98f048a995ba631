#!/usr/bin/env bash
# A Windows program of this project imports only KnownDLLs (which Windows never takes from the
# program's own folder) and COMCTL32 (bound to the system's side-by-side copy by the manifest),
# so no DLL lying next to it in a Downloads folder is ever loaded.
# Arguments: objdump, then the programs.
set -euo pipefail
objdump=$1
shift
allowed=" KERNEL32.DLL USER32.DLL GDI32.DLL SHELL32.DLL OLE32.DLL OLEAUT32.DLL ADVAPI32.DLL
    MSVCRT.DLL COMDLG32.DLL SHLWAPI.DLL SHCORE.DLL WS2_32.DLL COMCTL32.DLL "
status=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | awk '/DLL Name:/ { print toupper($3) }')
    [[ -n $dlls ]] || { echo "$program: no import table read" >&2; exit 1; }
    for dll in $dlls; do
        if [[ $allowed != *" $dll "* ]]; then
            echo "$(basename "$program") imports $dll, which Windows may load from the program's folder"
            status=1
        fi
    done
    echo "$(basename "$program") imports:" $dlls
done
exit $status
