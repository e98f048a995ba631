#!/usr/bin/env bash
# The README's run command as a new user meets it, on this machine without a container: from a
# clean copy of the source tree (no .git, no build folders) and with no display, scripts/run.sh
# builds the program, then says how to start it under a virtual display, and that command shows
# the window. Every file the build opens that belongs to a Debian package must belong to the
# run set of scripts/setup.sh, to what those packages depend on, or to the base system: a build
# that needs anything from the test set (GoogleTest, say) fails here even though this machine
# has it installed.
#
#   tests/setup/check_run_command.sh      (needs strace, xdotool and what the run set installs)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
# KEEP_WORK=1 keeps the copy, its build and the system-call traces for a look afterwards.
work=$(mktemp -d)
trap '[[ -n ${KEEP_WORK:-} ]] && echo "kept: $work" || rm -rf "$work"' EXIT
copy=$work/tamrik
"$top/scripts/copy-source.sh" "$copy"

echo "== scripts/run.sh in a clean copy, without a display"
status=0
(cd "$copy" && env -u DISPLAY -u WAYLAND_DISPLAY \
    strace -ff -z -qq -e trace=open,openat,execve,clone,clone3,fork,vfork -o "$work/trace" \
    scripts/run.sh >"$work/out" 2>"$work/err") || status=$?
tail -n 5 "$work/err"
if [[ $status -ne 1 ]]; then
    echo "FAIL - scripts/run.sh ended with $status, not 1 (built, no display)" >&2
    tail -n 30 "$work/out" >&2
    exit 1
fi
printed="xvfb-run -a -s '-screen 0 1024x768x24' build/src/app/tamrik"
grep -qF "$printed" "$work/err" || {
    echo "FAIL - scripts/run.sh did not print: $printed" >&2
    exit 1
}

echo "== the printed command shows the window"
"$top/tests/e2e/check_xvfb_run.sh" "$copy/build/src/app/tamrik"

echo "== the build used only the run set's packages"
export LC_ALL=C # one sort order for sort, join and comm
# Allowed: the run set, the base system (what debootstrap's minbase installs: the required
# priority and apt) and everything they depend on.
mapfile -t run_set < <("$top/scripts/setup.sh" run --list)
mapfile -t base < <(dpkg-query -W -f='${Package} ${Priority}\n' | awk '$2 == "required" {print $1}')
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${run_set[@]}" "${base[@]}" apt 2>/dev/null |
    grep -v '^ ' | sed 's/:.*//' | sort -u >"$work/allowed"

# Traces and dpkg's lists spell some paths /lib/..., as before merged /usr: one spelling for both.
merged_usr='s#^/(lib|lib32|lib64|libx32|bin|sbin)/#/usr/\1/#'

# The files the build needs: what compilers, linkers and Qt's generators open while the program
# is built, and the CMake files read while it is configured. The rest of what configuring opens
# is CMake looking for what it may use if present (pkg-config, optional libraries), and a
# tool's own shared libraries, plugins and locale come with the tool.
for trace in "$work"/trace.*; do sed "s/^/${trace##*.} /" "$trace"; done | awk '
    match($0, /^[0-9]+ (clone3?|v?fork)\(.*\) *= [0-9]+$/) { parent[$NF] = $1; next }
    / execve\(.*"--preset", "run"\]/ { configure[$1] = 1 }
    match($0, /(open|openat|execve)\((AT_FDCWD, )?"\/[^"]*"/) {
        path = substr($0, RSTART, RLENGTH); sub(/^[a-z]+\((AT_FDCWD, )?"/, "", path); sub(/"$/, "", path)
        opened[++n] = $1 "\t" path
    }
    END {
        for (i = 1; i <= n; i++) {
            split(opened[i], f, "\t"); p = f[1]
            while (p != "" && !(p in configure)) p = parent[p]
            if (p != "" ? f[2] ~ /\.cmake$/ : f[2] !~ /\.so\.[0-9]|\/bfd-plugins\/|\/locale/) print f[2]
        }
    }' | sed -E "$merged_usr" | grep '^/usr/' | sort -u >"$work/opened"
for list in /var/lib/dpkg/info/*.list; do
    package=$(basename "$list" .list)
    sed -E "$merged_usr; s#\$#\t${package%%:*}#" "$list"
done | sort -t $'\t' -k1,1 -u >"$work/owners"
join -t $'\t' "$work/opened" "$work/owners" | cut -f2 | sort -u >"$work/used"
outside=$(comm -23 "$work/used" "$work/allowed")
echo "$(wc -l <"$work/opened") files opened, from $(wc -l <"$work/used") packages"
if [[ -n $outside ]]; then
    echo "FAIL - the run build opened files of packages outside the run set:" >&2
    for package in $outside; do
        echo "  $package: $(join -t $'\t' "$work/opened" "$work/owners" |
            awk -F'\t' -v p="$package" '$2 == p {print $1; exit}')" >&2
    done
    exit 1
fi
echo "ok - scripts/run.sh built and showed the program from the run set alone"
