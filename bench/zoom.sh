#!/usr/bin/env bash
# The zoom's budgets under one Xvfb of 1920 × 1080: start-up at 200 % within 1.1× of start-up at
# 100 % (the same program, with and without "Zoom: 200" in its settings file, started in turn
# round by round), and a zoom step drawn anew in under 300 ms (bench_zoomstep). With
# ZORVAN_BENCH_BASE naming another build's bench_startup_zorvan (the main branch's, say), its
# start-up at 100 % is measured in the same rounds: the zoom must leave that unchanged.
# Usage: bench/zoom.sh [runs] (after scripts/build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
bin=$PWD/build/bench

ZORVAN_BENCH_SCREEN=1920x1080 . bench/xvfb.sh
cd "$work"
mkdir at100 at200
printf 'Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\nBgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\nFontColorZn: 0\r\nLog: False\r\nSkupiny: CAS\r\nLang: cz\r\n' \
    >at100/Zorvan.ini
{ cat at100/Zorvan.ini; printf 'Zoom: 200\r\n'; } >at200/Zorvan.ini

base=${ZORVAN_BENCH_BASE:-}
start() { # microseconds from exec to the first frame, in folder $1, of program $2
    local s e
    s=$(date +%s%N)
    e=$(cd "$1" && "${2:-$bin/bench_startup_zorvan}" 2>/dev/null)
    echo $(((e - s) / 1000))
}
start at100 >/dev/null; start at200 >/dev/null # warm the caches
[ -z "$base" ] || start at100 "$base" >/dev/null
: >100.txt; : >200.txt; : >base.txt
for _ in $(seq "$runs"); do
    start at100 >>100.txt
    start at200 >>200.txt
    [ -z "$base" ] || start at100 "$base" >>base.txt
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
a=$(median <100.txt); b=$(median <200.txt)
awk -v a="$a" -v b="$b" -v n="$runs" 'BEGIN {
    printf "start-up, median of %d runs: 100 %% %.1f ms, 200 %% %.1f ms: %.3fx (at most 1.10): %s\n",
        n, a / 1000, b / 1000, b / a, (b <= 1.1 * a) ? "met" : "NOT met"
}'
if [ -n "$base" ]; then
    c=$(median <base.txt)
    awk -v a="$a" -v c="$c" 'BEGIN {
        printf "start-up at 100 %%: this build %.1f ms, the other %.1f ms: %.3fx\n", a / 1000, c / 1000, a / c
    }'
fi
echo "zoom steps:"
"$bin/bench_zoomstep"
