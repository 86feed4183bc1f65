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

for name in empty zorvan; do measure "bench_startup_$name" >/dev/null; done # warm the caches
: >empty.txt; : >zorvan.txt
for _ in $(seq "$runs"); do
    measure bench_startup_empty >>empty.txt
    measure bench_startup_zorvan >>zorvan.txt
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
e_ms=$(cut -d' ' -f1 empty.txt | median); z_ms=$(cut -d' ' -f1 zorvan.txt | median)
e_kb=$(cut -d' ' -f2 empty.txt | median); z_kb=$(cut -d' ' -f2 zorvan.txt | median)
awk -v e="$e_ms" -v z="$z_ms" -v em="$e_kb" -v zm="$z_kb" -v n="$runs" 'BEGIN {
    printf "start-up, median of %d: empty window %.1f ms, Zorvan %.1f ms (%.2fx)\n", n, e/1000, z/1000, z/e
    printf "peak memory, median:   empty window %.1f MB, Zorvan %.1f MB (%.2fx)\n", em/1024, zm/1024, zm/em
}'
