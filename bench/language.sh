#!/usr/bin/env bash
# Start-up (exec to the first frame on screen) in Czech, Slovak and English side by side under
# one Xvfb: the same settings file but for its line Jazyk. Budget: Czech loads no translation;
# Slovak and English start within 3 ms of Czech (median of the rounds' differences).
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

measure() { # prints "microseconds peak-kB" of one start in folder $1
    local start end
    start=$(date +%s%N)
    # The program prints the moment of its first frame on screen.
    end=$(cd "$1" && /usr/bin/time -f '%M' -o ../mem.txt "$bin" 2>/dev/null)
    echo "$(( (end - start) / 1000 )) $(tail -n 1 mem.txt)"
}

for l in cs sk en; do measure "$l" >/dev/null; done # warm the caches
for l in cs sk en; do : >"$l.txt"; done
for _ in $(seq "$runs"); do
    for l in cs sk en; do measure "$l" >>"$l.txt"; done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
echo "start-up by interface language, median of $runs runs:"
for l in cs sk en; do
    printf '  %s  %5.1f ms  %5.1f MB' "$l" "$(cut -d' ' -f1 $l.txt | median | awk '{print $1/1000}')" \
        "$(cut -d' ' -f2 $l.txt | median | awk '{print $1/1024}')"
    if [ "$l" != cs ]; then
        d=$(paste -d' ' "$l.txt" cs.txt | awk '{print $1 - $3}' | median | awk '{print $1/1000}')
        printf '  (%+.2f ms against Czech round by round: %s)' "$d" \
            "$(awk -v d="$d" 'BEGIN {print (d <= 3) ? "within 3 ms" : "NOT within 3 ms"}')"
    fi
    echo
done
