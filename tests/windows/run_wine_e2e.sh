#!/usr/bin/env bash
# End-to-end walk through the Windows program under Wine, as a user works with it: its own
# Xvfb, no window manager (a Wine top-level window's X window is then its client area, so
# window coordinates are client coordinates), only real X input, and results read as a user
# reads them: click a box, select all, copy, read the clipboard (Wine shares it with X).
# Wine's LoadKeyboardLayout leaves the X keyboard group alone, so the layout calls are read
# from Wine's keyboard debug channel instead.
#
#   WINEPREFIX=... tests/windows/run_wine_e2e.sh path/to/tamrik.exe
#
# Prints one line per check and "E2E PASSED" or "E2E FAILED"; the exit code says the same.
# With E2E_ARTIFACTS set, screenshots of the three windows are left there.
set -uo pipefail

tamrik=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/walk_common.sh
source "$here/../e2e/walk_common.sh"
wine_run="$here/../../scripts/wine-run.sh"
work=$(mktemp -d /tmp/tamrik-wine-e2e.XXXXXX)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

pids=()
tamrik_pid=""
shell=$BASHPID
cleanup() {
    # Command substitutions inherit the trap; only the script itself cleans up.
    [[ $BASHPID == "$shell" ]] || return 0
    [[ -n $tamrik_pid ]] && kill "$tamrik_pid" 2>/dev/null
    "$wineserver" -k 2>/dev/null
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

screenshot() { # file
    xwd -root -silent >"$work/screen.xwd" 2>/dev/null &&
        python3 "$here/xwd_to_png.py" "$work/screen.xwd" "$1"
}
fail() {
    echo "FAIL - $*"
    if [[ -n ${E2E_ARTIFACTS:-} ]]; then
        screenshot "$E2E_ARTIFACTS/wine-e2e-failure.png" && echo "       screenshot: $E2E_ARTIFACTS/wine-e2e-failure.png"
    fi
    [[ -s $work/tamrik.log ]] && sed 's/^/       tamrik: /' "$work/tamrik.log" | tail -20
    echo "E2E FAILED"
    exit 1
}
snapshot() { # name, window: the window alone, as its X window holds it
    [[ -n ${E2E_ARTIFACTS:-} ]] || return 0
    # xwd -root shows an unmanaged Wine popup (the picker) black on Xvfb; -id reads it right.
    xwd -id "$2" -silent >"$work/window.xwd" 2>/dev/null &&
        python3 "$here/xwd_to_png.py" "$work/window.xwd" "$E2E_ARTIFACTS/$1.png"
}



# --- the desktop ---------------------------------------------------------------------------
# A running wineserver of this prefix keeps the desktop (and clipboard) of the display it
# started on: this walk starts a fresh one on its own display and ends it afterwards.
"$wineserver" -k 2>/dev/null
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
ok "Xvfb on $DISPLAY"

marker="tamrik-e2e-nothing-copied"
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }
clipboard_changed() { [[ $(clipboard) != "$marker" ]]; }
click() { # window, x, y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
# Puts the marker on the clipboard and waits until it reads back. On a loaded machine Wine may
# still be answering for its own last copy when xclip takes the selection, so it tries again.
put_marker() {
    local attempt
    for attempt in 1 2 3; do
        printf "%s" "$marker" | timeout 5 xclip -selection clipboard -i >/dev/null 2>&1
        wait_for 5 test "$(clipboard)" = "$marker" && return
    done
    fail "cannot set the clipboard"
}
read_box() { # window, x, y
    put_marker
    click "$1" "$2" "$3"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    wait_for 3 clipboard_changed || { echo "(nothing copied from ($2, $3))"; return; }
    clipboard
}
shown() { # window id
    xdotool search --all --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"
}

# --- start ---------------------------------------------------------------------------------
WINEDEBUG="-all,fixme+keyboard" "$wine_run" "$tamrik" >"$work/tamrik.log" 2>&1 &
tamrik_pid=$!
main=$(timeout 30 xdotool search --all --sync --onlyvisible --name '^Form3$' | head -n1)
[[ -n $main ]] || fail "no visible window \"Form3\" within 30 s"
ok "main window \"Form3\" shown (window $main)"
expect_eq "client area" "$(xdotool getwindowgeometry "$main" | awk '/Geometry/ { print $2 }')" 686x384
grep -q 'LoadKeyboardLayoutW name L"00000409", flags 1' "$work/tamrik.log" ||
    fail "no LoadKeyboardLayout 00000409 with KLF_ACTIVATE at start"
ok "English (US) layout activated at start"

read_code() { read_box "$main" ${box_at[$1]}; }

expect_codes start_codes "at start"
snapshot wine-main-window-start "$main"

# --- light B and C on the digit picture (Image1 at 7, 200), then A and darken it again -----
light_b_and_c "$main"
expect_codes one_codes "with B and C lit"
# A's hit rectangle lies at the top of the digit; the second click lands on the lit picture.
click "$main" $((7 + 66)) $((200 + 16))
wait_for 5 edit2_is 0b11100000 || fail "Edit2 never showed 0b11100000 after lighting A"
ok "A lit: Edit2 0b11100000"
click "$main" $((7 + 66)) $((200 + 16))
wait_for 5 edit2_is 0b01100000 || fail "Edit2 never went back to 0b01100000 after darkening A"
ok "A darkened by a click on its picture: Edit2 0b01100000"
snapshot wine-digit "$main"

# --- element picker: Button2 on Panel3, then the cathode strip's fourth field ---------------
memo3=$(centre 0 0 514 8 167 372)
click "$main" $(centre 148 200 48 129 105 32)
picker=$(timeout 10 xdotool search --all --sync --onlyvisible --name '^Добавление элемента в массив$' | head -n1)
[[ -n $picker ]] || fail "no picker window within 10 s of a click on Button2"
ok "picker shown (window $picker)"
click "$picker" $((4 + 233)) $((25 + 18))
click "$picker" $((4 + 233)) $((25 + 18))
# The comma goes into column 11 of the previous element line, so "//" keeps its column.
expect_eq "Memo3 after the cathode strip's fourth field twice" "$(read_box "$main" $memo3)" \
    "$(printf '%s\n' "flash char buf[ ] = {" "0x06      ,// 0" "0x06       // 1" "};" | head -c -1)"
snapshot wine-element-picker "$picker"
snapshot wine-main-window-array "$main"

# The picker follows the main window: it keeps its offset after the main window moves.
offset() { # window a, window b: b's position minus a's
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local ax=$X ay=$Y
    eval "$(xdotool getwindowgeometry --shell "$2")"
    echo $((X - ax)) $((Y - ay))
}
before=$(offset "$main" "$picker")
xdotool windowmove "$main" 40 60
moved() { eval "$(xdotool getwindowgeometry --shell "$main")"; [[ $X == 40 && $Y == 60 ]]; }
wait_for 5 moved || fail "the main window did not move"
follows() { [[ $(offset "$main" "$picker") == "$before" ]]; }
wait_for 5 follows || fail "the picker stayed behind: offset $(offset "$main" "$picker"), was $before"
ok "the picker follows the moved main window (offset $before)"

# --- Отмена hides the picker -----------------------------------------------------------------
click "$picker" $(centre 0 0 92 142 75 25)
for ((t = 0; t < 100; t++)); do shown "$picker" || break; sleep 0.05; done
shown "$picker" && fail "the picker is still shown after Отмена"
ok "Отмена hides the picker"

# --- number inverter (Panel1 at 7, 8), then Tab to Button1 and Enter ------------------------
edit1=$(centre 7 8 8 8 169 25)
button1=$(centre 7 8 47 39 90 25)
click "$main" $edit1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 10100101
click "$main" $button1
expect_eq "Edit1 after inverting 10100101" "$(read_box "$main" $edit1)" 0b01011010
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 0011
xdotool key --clearmodifiers Tab
xdotool key --clearmodifiers Return
sleep 0.3
expect_eq "Edit1 after Tab to Button1 and Enter" "$(read_box "$main" $edit1)" 0b1100
# read_box left the focus in Edit1: Tab to Button1, Shift+Tab back, then copy what has it.
put_marker
xdotool key --clearmodifiers Tab
xdotool key --clearmodifiers shift+Tab
xdotool key --clearmodifiers ctrl+a ctrl+c
wait_for 3 clipboard_changed
expect_eq "Tab, then Shift+Tab back to Edit1" "$(clipboard)" 0b1100

# --- array inverter (Panel2 at 198, 8) -----------------------------------------------------
memo1=$(centre 198 8 2 3 150 179)
memo2=$(centre 198 8 160 3 150 179)
printf '%s\n' "flash char buf[ ] = {" "0b00111111,      // 0" "0b00000110,      // 1" \
    "0b01011011       // 2" "};" | timeout 5 xclip -selection clipboard -i >/dev/null 2>&1
click "$main" $memo1
xdotool key --clearmodifiers ctrl+v
expect_eq "Memo2 after pasting an array into Memo1" "$(read_box "$main" $memo2)" \
    "$(printf '%s\n' "flash char buf[ ] = {" "0b11000000,      // 0" "0b11111001,      // 1" \
        "0b10100100       // 2" "};" "" "Количество" "           элементов: 5" | head -c -1)"
snapshot wine-inverters "$main"

# --- Tab and Shift+Tab leave each memo in the layout's tab order (Edit1, Button1, Memo1,
# Memo2, Edit2 ... Edit9, Button2, Button4, Memo3, wrapping) ----------------------------------
# A click on Memo1 empties it, so it is reached by a click and then typed into. What has the
# focus after the key is read back: a box by copying all of it, a button by what Space or
# Enter on it does.
focus_memo() { # memo
    case $1 in
    Memo1) click "$main" $memo1 && xdotool type --delay 20 "$typed" ;;
    Memo2) click "$main" $memo2 ;;
    Memo3) click "$main" $memo3 && xdotool key --clearmodifiers ctrl+End ;;
    esac
}
typed=0101
copy_focused() {
    put_marker
    xdotool key --clearmodifiers ctrl+a ctrl+c
    wait_for 3 clipboard_changed || { echo "$nothing"; return; }
    clipboard
}
nothing="(nothing copied)"
focus_memo Memo1
memo2_text=$(read_box "$main" $memo2) # Memo2 from Memo1's 0101, as each row leaves it
expect_eq "Memo2 from 0101 typed into Memo1" "$memo2_text" \
    "$(printf '%s\n' "0010" "" "Количество" "           элементов: 1" | head -c -1)"
array_text=$(printf '%s\n' "flash char buf[ ] = {" "0x06      ,// 0" "0x06       // 1" "};" | head -c -1)
edit1_inverted=0b10011 # Edit1 (0b1100) after Button1
# from, key, what must have the focus, how it reads back, the variable holding what it must read
keyboard_rows=(
    "Memo1 Tab Memo2 copy memo2_text"
    "Memo2 shift+Tab Memo1 copy typed"
    "Memo1 shift+Tab Button1 space-then-Edit1 edit1_inverted"
    "Memo2 Tab Edit2 copy edit2_lit"
    "Memo3 Tab Edit1 copy edit1_inverted"
    "Memo3 shift+Tab Button4 Return-then-Memo3 nothing"
)
edit2_lit=0b01100000
for row in "${keyboard_rows[@]}"; do
    read -r from key target how expected <<<"$row"
    focus_memo "$from"
    xdotool key --clearmodifiers "$key"
    case $how in
    copy) got=$(copy_focused) ;;
    space-then-Edit1)
        xdotool key --clearmodifiers space
        got=$(read_box "$main" $edit1)
        ;;
    Return-then-Memo3)
        xdotool key --clearmodifiers Return
        click "$main" $memo3
        got=$(copy_focused)
        ;;
    esac
    expect_eq "$key from $from reaches $target ($how)" "$got" "${!expected}"
    # The Tab left no tab character in Memo3 (Memo1's is read back by the second row).
    if [[ $from == Memo3 && $target == Edit1 ]]; then
        sleep 0.6 # a second click at the same place would be a double click, which keeps the focus
        focus_memo Memo3
        expect_eq "Memo3 after Tab from it" "$(copy_focused)" "$array_text"
    fi
done

# Enter in an edit box does nothing: no button is a default button.
click "$main" $edit1
xdotool key --clearmodifiers Return
expect_eq "Edit1 after Enter in it" "$(read_box "$main" $edit1)" "$edit1_inverted"

# --- About window, opened by the thumbnail Image2 on Panel3 --------------------------------
click "$main" $(centre 148 200 312 137 48 40)
about=$(timeout 10 xdotool search --all --sync --onlyvisible --name '^О программе\.\.\.$' | head -n1)
[[ -n $about ]] || fail "no About window within 10 s of a click on Image2"
ok "About window \"О программе...\" shown (window $about)"
expect_eq "About window client area" \
    "$(xdotool getwindowgeometry "$about" | awk '/Geometry/ { print $2 }')" 262x396
sleep 0.3
snapshot wine-about-window "$about"
xdotool key --clearmodifiers Escape
# Watched for two seconds, so a late close is seen too.
for ((t = 0; t < 40; t++)); do
    shown "$about" || fail "Esc closed the About window ($((t * 50)) ms after the key)"
    sleep 0.05
done
ok "Esc leaves the About window open"
xdotool key --clearmodifiers Return
for ((t = 0; t < 100; t++)); do shown "$about" || break; sleep 0.05; done
shown "$about" && fail "the About window is still shown after Enter on its focused OK"
ok "Enter on the focused OK hides the About window"

# --- close: Alt+F4 (Windows' own close key, handled by the window itself) -------------------
click "$main" $edit1
xdotool key --clearmodifiers alt+F4
expect_clean_exit Alt+F4
grep -q 'LoadKeyboardLayoutW name L"00000419", flags 1' "$work/tamrik.log" ||
    fail "no LoadKeyboardLayout 00000419 with KLF_ACTIVATE at close"
ok "Russian layout activated at close"

echo "E2E PASSED"
