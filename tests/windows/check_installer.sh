#!/usr/bin/env bash
# The Windows installer under Wine, as an administrator would use it: a silent install (/S)
# into Program Files with a Start-menu shortcut and an entry in the installed programs, the
# installed program started (its main window shown, Alt+F4, exit code 0), then the silent
# uninstaller, after which nothing of it is left. Runs in a prefix of its own (32-bit Wine for
# the installer) on the display in DISPLAY.
#
#   tests/windows/check_installer.sh path/to/tamrik-VERSION-setup.exe PREFIX
set -uo pipefail
installer=$(realpath "$1")
export WINEPREFIX=$2 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wine=$(command -v wine || echo /usr/lib/wine/wine)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

fail() { echo "FAIL - $*"; "$wineserver" -k 2>/dev/null; exit 1; }
ok() { echo "ok   - $*"; }
gone_within() { # seconds, path
    for ((t = 0; t < $1 * 10; t++)); do [[ -e $2 ]] || return 0; sleep 0.1; done
    return 1
}

"$wineserver" -k 2>/dev/null
"$wine" wineboot --init >/dev/null 2>&1 || fail "wineboot"
drive_c="$WINEPREFIX/drive_c"
program="$drive_c/Program Files/Tamrik/tamrik.exe"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Тамрик.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamrik'

"$wine" "$installer" /S >/dev/null 2>&1 || fail "the installer failed"
"$wineserver" -w
[[ -f $program ]] || fail "no $program"
for file in tamrik-cli.exe cmake/TamrikConfig.cmake cmake/TamrikConfigVersion.cmake \
    cmake/TamrikFontTable.cmake cmake/TamrikWriteHeader.cmake; do
    [[ -f "$drive_c/Program Files/Tamrik/$file" ]] || fail "no $file beside tamrik.exe"
done
ok "installed into Program Files, with tamrik-cli.exe and its CMake package"
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
ok "Start-menu shortcut"
entry=$("$wine" reg query "$key" /reg:64 2>/dev/null | tr -d '\r')
grep -q 'UninstallString.*uninstall.exe' <<<"$entry" || fail "no entry in the installed programs: $entry"
# reg prints the name in the console's code page; the registry file keeps it as UTF-16 units.
grep -q '"DisplayName"="\\x422\\x430\\x43c\\x440\\x438\\x43a"' "$WINEPREFIX/system.reg" ||
    fail "the entry is not named Тамрик"
ok "entry in the installed programs with its uninstaller"

"$wine" "C:\\Program Files\\Tamrik\\tamrik.exe" >/dev/null 2>&1 &
started=$!
main=$(timeout 30 xdotool search --all --sync --onlyvisible --name '^Form3$' | head -n1)
[[ -n $main ]] || fail "the installed program shows no main window"
ok "the installed program runs"
xdotool key --clearmodifiers alt+F4
wait "$started"
status=$?
[[ $status == 0 ]] || fail "exit code $status"
ok "closed with exit code 0"

# The uninstaller copies itself to a temporary folder and returns at once.
"$wine" "C:\\Program Files\\Tamrik\\uninstall.exe" /S >/dev/null 2>&1
gone_within 30 "$drive_c/Program Files/Tamrik" || fail "the program's folder is still there"
"$wineserver" -w
[[ -e $shortcut ]] && fail "the shortcut is still there"
"$wine" reg query "$key" /reg:64 >/dev/null 2>&1 && fail "the entry is still in the installed programs"
ok "the uninstaller left nothing behind"
"$wineserver" -k 2>/dev/null
echo "INSTALLER PASSED"
