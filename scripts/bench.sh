#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, the bench preset) and runs every
# one: each bench_* program prints its own figures, then one table in Markdown sums them up
# together with the program's start-up, memory and idle CPU, taken from outside on a private
# Xvfb. Window benchmarks run on the offscreen platform, those of timers and windows on the
# private Xvfb.
#
#   scripts/bench.sh                 run everything, print the figures and the table
#   scripts/bench.sh --update-docs   also put the table into docs/performance.md
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --on-display ]]; then
    scripts/setup.sh test
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j2
    cmake --preset windows >/dev/null
    cmake --build --preset windows
    cmake --preset web >/dev/null
    cmake --build --preset web --target tamrik_site
    table=$(mktemp)
    trap 'rm -f "$table"' EXIT
    scripts/with-xvfb.sh "$0" --on-display "$table"
    echo
    cat "$table"
    if [[ ${1:-} == --update-docs ]]; then
        # The table replaces what stands between the two marker lines.
        awk -v table="$table" '
            /<!-- bench table begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
            /<!-- bench table end -->/ { skip = 0 }
            !skip' docs/performance.md >docs/performance.md.new
        mv docs/performance.md.new docs/performance.md
        echo "docs/performance.md updated"
    fi
    exit 0
fi

# --- on the private display ----------------------------------------------------------------
out=$2
bin=build-bench/bench
export LANG=C.UTF-8
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
setxkbmap -layout us,ru

# Every bench_* program, its output shown and kept for the table.
declare -A output
for bench in "$bin"/bench_*; do
    [[ -f $bench && -x $bench ]] || continue
    name=$(basename "$bench")
    echo "== $name"
    platform=offscreen
    [[ $name == bench_idle_cpu ]] && platform=xcb
    output[$name]=$(QT_QPA_PLATFORM=$platform "$bench" 2>/dev/null)
    printf '%s\n' "${output[$name]}"
    echo
done >&2

rows=()
row() { rows+=("| $1 | $2 | $3 | $4 | $5 |"); }
field() { # output name, awk program
    awk "$2" <<<"${output[$1]:-}"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b > 0) printf "%.2f", a / b; else print "–" }'; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

# --- the program itself, from outside (real X server, no window manager) -------------------
export QT_QPA_PLATFORM=xcb
probe() { "$bin/tamrik_x11_probe" "$@" 2>/dev/null; }
figure() { awk -v key="$1" '$1 == key { print $2 }' <<<"$2"; }
program=build-bench/src/app/tamrik
minimal=$bin/tamrik_minimal_window
two_labels=$bin/tamrik_two_label_window

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Start-up of several programs, one run of each in turn per round, so that a change of the
# machine's load (these machines are shared) hits all of them alike, in an order that turns from
# round to round. A first round is not counted: the first start after a build reads the program
# and its libraries from the disk. Prints, per program, its median start-up and largest peak
# memory in the probe's own format.
#   interleaved ROUNDS NAME -- COMMAND... [NAME -- COMMAND...] (commands split at spaces)
declare -A started=()
interleaved() {
    local rounds=$1 names=() commands=() out
    shift
    while (($#)); do
        names+=("$1") commands+=("$3")
        shift 3
    done
    started=()
    local -A ms=() rss=()
    local n=${#names[@]} i k
    for i in "${!names[@]}"; do
        # shellcheck disable=SC2086
        probe --runs 1 -- ${commands[$i]} >/dev/null
    done
    for ((round = 0; round < rounds; round++)); do
        # Each round begins with the next program, so that none is always first or last.
        for ((k = 0; k < n; k++)); do
            i=$(((round + k) % n))
            # shellcheck disable=SC2086 # the command is split into its words on purpose
            out=$(probe --runs 1 -- ${commands[$i]})
            ms[$i]+=" $(figure startup_ms "$out")"
            rss[$i]+=" $(figure peak_rss_kb "$out")"
        done
    done
    for i in "${!names[@]}"; do
        # shellcheck disable=SC2086
        started[${names[$i]}]=$(printf 'startup_ms %s\npeak_rss_kb %s\nruns %s\n' \
            "$(median ${ms[$i]})" "$(printf '%s\n' ${rss[$i]} | sort -g | tail -1)" "$rounds")
        printf '%s:\n%s\n' "${names[$i]}" "${started[${names[$i]}]}" >&2
    done
}

echo "== start-up and memory, 20 rounds of one run each" >&2
interleaved 20 program -- "$program" minimal -- "$minimal" labels -- "$two_labels"
prog=${started[program]} mini=${started[minimal]} labels=${started[labels]}
row "Start-up to the shown main window (median of 20 rounds)" "$(figure startup_ms "$prog") ms" \
    "$(figure startup_ms "$mini") ms, minimal Qt window" \
    "$(ratio "$(figure startup_ms "$prog")" "$(figure startup_ms "$mini")")" "none set"
row "Start-up against a window with two labels (median of 20 rounds)" "$(figure startup_ms "$prog") ms" \
    "$(figure startup_ms "$labels") ms, Times New Roman 17 px and Tahoma 11 px labels" \
    "$(ratio "$(figure startup_ms "$prog")" "$(figure startup_ms "$labels")")" "< 1.15"
row "Peak memory (largest RSS of 20 rounds)" "$(mb "$(figure peak_rss_kb "$prog")") MB" \
    "$(mb "$(figure peak_rss_kb "$mini")") MB, minimal Qt window" \
    "$(ratio "$(figure peak_rss_kb "$prog")" "$(figure peak_rss_kb "$mini")")" "none set"
row "Peak memory against the two-label window" "$(mb "$(figure peak_rss_kb "$prog")") MB" \
    "$(mb "$(figure peak_rss_kb "$labels")") MB, two-label window" \
    "$(ratio "$(figure peak_rss_kb "$prog")" "$(figure peak_rss_kb "$labels")")" "none set"

echo "== idle CPU, 3 runs of 5 s each" >&2
prog=$(probe --runs 3 --idle-ms 5000 -- "$program")
mini=$(probe --runs 3 --idle-ms 5000 -- "$minimal")
row "Idle CPU, no picker (share of one core, median of 3 × 5 s)" \
    "$(figure idle_cpu_percent "$prog") %" "$(figure idle_cpu_percent "$mini") %, minimal Qt window" \
    "–" "none set"
# Pickers opened by clicks on Button2 and hidden by their "Отмена", each still ticking every
# millisecond, against the minimal window with one 1 ms timer. The three are measured in turn
# in each round, so that a change of the machine's load hits all of them alike.
p1=() p20=() m1=() r1=() r20=()
for round in 1 2 3 4 5; do
    a=$(figure idle_cpu_percent "$(probe --runs 1 --idle-ms 5000 \
        --before-idle "bench/open_hidden_pickers.sh 1" -- "$program")")
    b=$(figure idle_cpu_percent "$(probe --runs 1 --idle-ms 5000 \
        --before-idle "bench/open_hidden_pickers.sh 20" -- "$program")")
    c=$(figure idle_cpu_percent "$(probe --runs 1 --idle-ms 5000 -- "$minimal" --timer-ms 1)")
    p1+=("$a") p20+=("$b") m1+=("$c") r1+=("$(ratio "$a" "$c")") r20+=("$(ratio "$b" "$c")")
done
row "Idle CPU, 1 hidden picker (real clicks; median of 5 rounds × 5 s)" "$(median "${p1[@]}") %" \
    "$(median "${m1[@]}") %, minimal Qt window with one 1 ms timer" "$(median "${r1[@]}")" "< 1.2"
row "Idle CPU, 20 hidden pickers (real clicks; median of 5 rounds × 5 s)" \
    "$(median "${p20[@]}") %" "$(median "${m1[@]}") %, minimal Qt window with one 1 ms timer" \
    "$(median "${r20[@]}")" "< 1.2"

# --- the Windows program under Wine, from outside ---------------------------------------------
# One wineserver for all runs, started on this display, so no run pays for starting Wine.
echo "== Windows program start-up under Wine, 20 rounds of one run each" >&2
export WINEPREFIX=$PWD/build-windows/wineprefix
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$wineserver" -k 2>/dev/null || true
scripts/wine-prefix.sh start
interleaved 20 tamrik.exe -- "scripts/wine-run.sh build-windows/src/win32/tamrik.exe" \
    "minimal Win32 window" -- \
    "scripts/wine-run.sh build-windows/bench/windows/tamrik_win32_minimal_window.exe" \
    "controls window" -- \
    "scripts/wine-run.sh build-windows/bench/windows/tamrik_win32_controls_window.exe"
echo "== Windows program under Wine: a press of the number inverter on 100,000 digits" >&2
long_press=$(scripts/wine-run.sh build-windows/bench/windows/tamrik_win32_bench_long_press.exe)
echo "$long_press" >&2
scripts/wine-prefix.sh stop
wprog=${started[tamrik.exe]} wmini=${started[minimal Win32 window]}
wcontrols=${started[controls window]}
row "Windows program under Wine: start-up to the shown main window (median of 20 rounds)" \
    "$(figure startup_ms "$wprog") ms ($(stat -c %s build-windows/src/win32/tamrik.exe) bytes)" \
    "$(figure startup_ms "$wmini") ms, minimal Win32 window with two labels" \
    "$(ratio "$(figure startup_ms "$wprog")" "$(figure startup_ms "$wmini")")" "≤ 1.5"
row "Windows program under Wine: start-up against its windowed controls alone (same rounds)" \
    "$(figure startup_ms "$wprog") ms" \
    "$(figure startup_ms "$wcontrols") ms, the main window's panels, edit boxes, memos and buttons, no logic" \
    "$(ratio "$(figure startup_ms "$wprog")" "$(figure startup_ms "$wcontrols")")" "≤ 1.1"

row "Windows program under Wine: \`Button1Click\` on 100,000 digits until painted (one round)" \
    "$(awk '/visible part/ { print $(NF - 1) }' <<<"$long_press") ms" \
    "$(awk '/whole line/ { print $(NF - 1) }' <<<"$long_press") ms, the labels given the whole line" \
    "–" "–"

# --- the browser edition in headless Chromium --------------------------------------------------
echo "== the browser edition in headless Chromium: start-up (20 rounds), transfer size, array inverter" >&2
web=$(/usr/bin/python3 bench/web/bench_page.py build-web/site 20)
echo "$web" >&2
webfig() { # line key, field name -> the value after the field name
    awk -v line="$1" -v key="$2" '$1 == line { for (i = 2; i < NF; i++) if ($i == key) print $(i + 1) }' <<<"$web"
}
kb() { awk -v b="$1" 'BEGIN { printf "%.0f", b / 1024 }'; }
row "Browser: navigation to the main window painted with its fonts, program ready (median of 20 rounds)" \
    "$(webfig startup page_ms) ms" "$(webfig startup two_labels_ms) ms, a page with the same two labels and fonts" \
    "$(webfig startup ratio)" "≤ 1.3"
row "Browser: the whole site gzip'd (fonts and pictures included)" \
    "$(kb "$(webfig transfer site_gzip_bytes)") KB" \
    "$(kb "$(webfig transfer script_gzip_bytes)") KB, the script with the WebAssembly ($(kb "$(webfig transfer wasm_bytes)") KB raw) inside" \
    "$(webfig transfer share)" "none set"
row "Browser: the table workbench's scripts and module gzip'd, fetched on first use (in the row above)" \
    "$(kb "$(webfig transfer workbench_gzip_bytes)") KB (its WebAssembly $(kb "$(webfig transfer workbench_wasm_bytes)") KB raw)" \
    "$(kb "$(webfig transfer first_visit_gzip_bytes)") KB, the site without it: what a visit to the windows alone fetches at most" \
    "–" "none set"
desktop_memo2=$(field bench_memo2_click '$1 == "Memo2Click" { print $2 }')
row "Browser: \`Memo2Click\` on 100,000 pasted lines until painted (median of 3)" \
    "$(webfig memo2 painted_ms) ms (the handler alone $(webfig memo2 handler_ms) ms)" \
    "${desktop_memo2:-–} ms, the Qt program's \`Memo2Click\`" \
    "$(ratio "$(webfig memo2 painted_ms)" "$desktop_memo2")" "none set"

# --- figures of the bench_* programs ---------------------------------------------------------
row "Idle CPU, 20 hidden pickers in-process against a 1 ms timer (\`bench_idle_cpu\`)" "–" \
    "–" "$(field bench_idle_cpu '/^idle CPU ratio/ { sub(/.*: /, ""); print $1 }')" "< 1.2"
row "Array builder: 10,000 appends into \`Memo3\` (\`bench_memo_append\`)" \
    "$(field bench_memo_append '$1 == "median" { print $2 }') ms" \
    "$(field bench_memo_append '$1 == "median" { print $3 }') ms, \`appendPlainText\` of the same lines" \
    "$(field bench_memo_append '$1 == "median" { print $4 }')" "< 3"
row "Array inverter: \`Memo2Click\` on 100,000 lines" \
    "$(field bench_memo2_click '$1 == "Memo2Click" { print $2 }') ms" \
    "$(field bench_memo2_click '/one setPlainText/ { print $NF }') ms, one \`setPlainText\` of its output" \
    "$(field bench_memo2_click '$1 == "ratio" { print $2 }')" "< 1.5"
row "Core: array inverter line rule, 10 MB of array text" \
    "$(field bench_array_inverter '$1 == "LineRule" { print $2 }') Mchar/s" \
    "$(field bench_array_inverter '$1 == "CopyLines" { print $2 }') Mchar/s, copy of every line" \
    "$(field bench_array_inverter '$1 == "LineRule" { sub("x", "", $3); print $3 }')" "none set"
row "Core: whole \`Memo2\` text (split, invert, count), 10 MB" \
    "$(field bench_array_inverter '$1 == "WholeOutput" { print $2 }') Mchar/s" \
    "$(field bench_array_inverter '$1 == "CopyText" { print $2 }') Mchar/s, copy of the text" \
    "$(field bench_array_inverter '$1 == "WholeOutput" { sub("x", "", $3); print $3 }')" \
    "none set"
per_second() { # Google Benchmark console line of bench_core -> "4.63 M/s"
    field bench_core "\$1 == \"$1\" { for (i = 1; i <= NF; i++) if (\$i ~ /items_per_second=/) { sub(\"items_per_second=\", \"\", \$i); unit = \$i; sub(/^[0-9.]+/, \"\", unit); printf \"%.2f %s\", \$i + 0, unit } }"
}
row "Core: the eight code texts of a segment state" "$(per_second BM_CodeTexts)" "–" "–" \
    "none set"
row "Core: one press of the number inverter" "$(per_second BM_NumberInverter)" "–" "–" "none set"
row "Core: one append to the array text (plain list of lines)" "$(per_second BM_ArrayAppend)" \
    "–" "–" "none set"
milliseconds() { # bench_identify line "identify/NAME  0.080 ms ..." -> "0.080"
    field bench_identify "\$1 == \"$1\" { print \$2 }"
}
for table in character_table_256 every_byte_256_no_digits; do
    row "tamrik-cli identify, 256 values (\`$table\`)" "$(milliseconds identify/$table) ms" \
        "$(milliseconds convert/$table) ms, convert of the same table" \
        "$(ratio "$(milliseconds identify/$table)" "$(milliseconds convert/$table)")" "< 50 ms"
done
for table in ascii_16_segments_96 random_16_segments_256; do
    row "tamrik-cli identify --display 16 (\`$table\`)" \
        "$(milliseconds identifySixteen/$table) ms" \
        "$(milliseconds convertSixteen/$table) ms, convert of the same table" \
        "$(ratio "$(milliseconds identifySixteen/$table)" "$(milliseconds convertSixteen/$table)")" \
        "< 50 ms"
done
file_ms() { # bench_table_file line "identify/file_1MB_200_tables  26.4 ms ..." -> "26.4"
    field bench_table_file "\$1 == \"$1/file_1MB_200_tables\" { print \$2 }"
}
copy_ms=$(file_ms copy)
for command in identify convert_auto; do
    row "tamrik-cli ${command/_auto/ --from auto}, a 1 MB source file with 200 tables" \
        "$(file_ms $command) ms" "$copy_ms ms, a copy of the file" \
        "$(ratio "$(file_ms $command)" "$copy_ms")" "< 200 ms"
done
repeated_ms=$(field bench_table_file '$1 == "identify/repeated_digits_1M_values" { print $2 }')
row "tamrik-cli identify, one table repeating the ten digits' codes (a million values, 6 MB)" \
    "$repeated_ms ms" "–" "–" "none set"

{
    echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
        "$(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo) RAM," \
        "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end;" \
        "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6); $(date -u +%Y-%m-%d)."
    echo
    echo "| Figure | Tamrik | Against | Ratio | Target |"
    echo "|---|---|---|---|---|"
    printf '%s\n' "${rows[@]}"
} >"$out"
