#!/usr/bin/env bash
# Start-up (exec to the first frame on screen) in Czech, Slovak and English side by side under
# one Xvfb: the same settings file but for its line Jazyk. Budget: Czech loads no translation;
# Slovak and English start within 3 ms of Czech (median of the rounds' differences).
# ZORVAN_BENCH_BASE=…/bench_startup_zorvan adds another build's Czech start-up to the same rounds
# ("base": Czech unchanged against it).
# Usage: bench/language.sh [runs] (after scripts/build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
bin=$PWD/build/bench/bench_startup_zorvan

. bench/xvfb.sh
cd "$work"
ini='Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\nBgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\nFontColorZn: 0\r\nLog: False\r\nSkupiny: CAS\r\nLang: cz\r\n'
for l in cs sk en; do
    mkdir -p "$l"
    printf "$ini" >"$l/Zorvan.ini"
    [ "$l" = cs ] || printf 'Jazyk: %s\r\n' "$l" >>"$l/Zorvan.ini"
done

base=${ZORVAN_BENCH_BASE:-}
names="cs sk en"
if [ -n "$base" ]; then
    names="base cs sk en"
    mkdir -p base
    cp cs/Zorvan.ini base/
fi

measure() { # prints "microseconds peak-kB" of one start in folder $1
    local start end program=$bin
    [ "$1" = base ] && program=$base
    start=$(date +%s%N)
    # The program prints the moment of its first frame on screen.
    end=$(cd "$1" && /usr/bin/time -f '%M' -o ../mem.txt "$program" 2>/dev/null)
    echo "$(( (end - start) / 1000 )) $(tail -n 1 mem.txt)"
}

for l in $names; do measure "$l" >/dev/null; done # warm the caches
for l in $names; do : >"$l.txt"; done
for _ in $(seq "$runs"); do
    for l in $names; do measure "$l" >>"$l.txt"; done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
echo "start-up by interface language, median of $runs runs:"
for l in $names; do
    printf '  %-4s  %5.1f ms  %5.1f MB' "$l" "$(cut -d' ' -f1 $l.txt | median | awk '{print $1/1000}')" \
        "$(cut -d' ' -f2 $l.txt | median | awk '{print $1/1024}')"
    if [ "$l" = sk ] || [ "$l" = en ]; then
        d=$(paste -d' ' "$l.txt" cs.txt | awk '{print $1 - $3}' | median | awk '{print $1/1000}')
        printf '  (%+.2f ms against Czech round by round: %s)' "$d" \
            "$(awk -v d="$d" 'BEGIN {print (d <= 3) ? "within 3 ms" : "NOT within 3 ms"}')"
    elif [ "$l" = cs ] && [ -n "$base" ]; then
        d=$(paste -d' ' cs.txt base.txt | awk '{print $1 - $3}' | median | awk '{print $1/1000}')
        m=$(paste -d' ' cs.txt base.txt | awk '{print $2 - $4}' | median)
        printf '  (%+.2f ms, %+d kB against the base round by round)' "$d" "$m"
    fi
    echo
done
