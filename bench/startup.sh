#!/usr/bin/env bash
# Compares start-up (exec to window exposed) and peak memory of Zorvan with an empty Qt window,
# side by side under one Xvfb. Usage: bench/startup.sh [runs] (after scripts/build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
bin=build/bench

work=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
until grep -q '[0-9]' "$work/display"; do sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work" # no settings file: the default start

measure() { # prints "milliseconds peak-kB" of one start
    local start end mem
    start=$(date +%s%N)
    end=$(/usr/bin/time -f '%M' -o mem.txt "$OLDPWD/$bin/$1")
    mem=$(tail -n 1 mem.txt)
    echo "$(( (end - start) / 1000 )) $mem"
}

names="empty text zorvan"
for name in $names; do measure "bench_startup_$name" >/dev/null; done # warm the caches
for name in $names; do : >"$name.txt"; done
for _ in $(seq "$runs"); do
    for name in $names; do measure "bench_startup_$name" >>"$name.txt"; done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
e_ms=$(cut -d' ' -f1 empty.txt | median); t_ms=$(cut -d' ' -f1 text.txt | median)
z_ms=$(cut -d' ' -f1 zorvan.txt | median)
e_kb=$(cut -d' ' -f2 empty.txt | median); t_kb=$(cut -d' ' -f2 text.txt | median)
z_kb=$(cut -d' ' -f2 zorvan.txt | median)
awk -v e="$e_ms" -v t="$t_ms" -v z="$z_ms" -v em="$e_kb" -v tm="$t_kb" -v zm="$z_kb" -v n="$runs" 'BEGIN {
    printf "start-up, median of %d runs:\n", n
    printf "  empty window     %5.1f ms  %5.1f MB\n", e/1000, em/1024
    printf "  one line of text %5.1f ms  %5.1f MB  (%.2fx, %.2fx of the empty window)\n", t/1000, tm/1024, t/e, tm/em
    printf "  Zorvan           %5.1f ms  %5.1f MB  (%.2fx, %.2fx of the empty window)\n", z/1000, zm/1024, z/e, zm/em
}'
