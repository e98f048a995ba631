# What both end-to-end walks (the Linux program, and the Windows one under Wine) share:
# reporting, waiting, and where the main window's code boxes are with what they show. Sourced;
# the walk defines fail(), and read_code() once its main window is known.

ok() { echo "ok   - $*"; }

expect_eq() { # what, actual, expected
    if [[ $2 == "$3" ]]; then ok "$1: $(printf '%q' "$2")"; else
        fail "$1: got $(printf '%q' "$2"), expected $(printf '%q' "$3")"
    fi
}

# Polls a command until it succeeds; 0.05 s steps up to the given seconds.
wait_for() { # seconds, command...
    local tries=$(($1 * 20))
    shift
    for ((t = 0; t < tries; t++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# Window coordinates of a control's centre: its parent's offset plus its own rectangle.
# Panel3 stands at (148, 200) in the client area.
centre() { # parent left, parent top, left, top, width, height
    echo $(($1 + $3 + $5 / 2)) $(($2 + $4 + $6 / 2))
}
# shellcheck disable=SC2034 # used by the walks
declare -A box_at=(
    [Edit2]="$(centre 148 200 12 34 113 25)" [Edit6]="$(centre 148 200 127 34 50 25)"
    [Edit4]="$(centre 148 200 187 34 113 25)" [Edit8]="$(centre 148 200 302 34 50 25)"
    [Edit3]="$(centre 148 200 12 98 113 25)" [Edit7]="$(centre 148 200 127 98 50 25)"
    [Edit5]="$(centre 148 200 187 98 113 25)" [Edit9]="$(centre 148 200 302 98 50 25)"
)
# The eight boxes at start, and with B and C lit.
declare -A start_codes=(
    [Edit2]=0b00000000 [Edit6]=0x00 [Edit4]=0b00000000 [Edit8]=0x00
    [Edit3]=0b11111111 [Edit7]=0xFF [Edit5]=0b11111111 [Edit9]=0xFF
)
declare -A one_codes=(
    [Edit2]=0b01100000 [Edit6]=0x60 [Edit4]=0b00000110 [Edit8]=0x06
    [Edit3]=0b10011111 [Edit7]=0x9F [Edit5]=0b11111001 [Edit9]=0xF9
)

expect_codes() { # name of a table above, what the codes are of
    local -n codes=$1
    for box in Edit2 Edit6 Edit4 Edit8 Edit3 Edit7 Edit5 Edit9; do
        expect_eq "$box $2" "$(read_code "$box")" "${codes[$box]}"
    done
}

edit2_is() { [[ $(read_code Edit2) == "$1" ]]; }

# Lights B and C on the digit picture (Image1 at 7, 200), at points well inside their hit
# rectangles (B: 106-119, 18-82; C: 96-107, 93-159), and waits for the codes.
light_b_and_c() { # window
    click "$1" $((7 + 112)) $((200 + 50))
    click "$1" $((7 + 101)) $((200 + 126))
    wait_for 5 edit2_is 0b01100000 || fail "Edit2 never showed 0b01100000 after lighting B and C"
}

# After the close key: the program ends within 10 s, with exit code 0. Uses the walk's
# $tamrik_pid and clears it, so the walk's clean-up kills nothing.
expect_clean_exit() { # what closed it
    for ((t = 0; t < 200; t++)); do
        kill -0 "$tamrik_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$tamrik_pid" 2>/dev/null && fail "the program still runs 10 s after $1"
    wait "$tamrik_pid"
    local status=$?
    tamrik_pid=""
    expect_eq "exit code" "$status" 0
}
