#!/usr/bin/env bash
# Zorvan beside a peer: Debian's gperiodic, a GTK periodic table, and the Qt yardsticks, all
# measured from outside in the same way (bench_firstmap: exec to the first window mapped, and
# peak memory by then), alternated under one Xvfb. Installs gperiodic when missing.
# Usage: bench/peers.sh [runs] (after scripts/build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
root=$PWD
command -v gperiodic >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo;
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        gperiodic >/dev/null; }

. bench/xvfb.sh
export HOME="$work" # gperiodic keeps its settings in the home folder
cd "$work" # no settings file: the default start

declare -A program=([empty]="$root/build/bench/bench_startup_empty"
    [table]="$root/build/bench/bench_startup_table" [zorvan]="$root/build/src/zorvan"
    [gperiodic]=/usr/bin/gperiodic)
names="empty table gperiodic zorvan"
for name in $names; do "$root/build/bench/bench_firstmap" "${program[$name]}" >/dev/null 2>&1; done
for name in $names; do : >"$name.txt"; done
for _ in $(seq "$runs"); do
    for name in $names; do
        "$root/build/bench/bench_firstmap" "${program[$name]}" >>"$name.txt" 2>/dev/null
    done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
echo "exec to the first window mapped, and peak memory by then; median of $runs runs:"
g_us=$(cut -d' ' -f1 gperiodic.txt | median); g_kb=$(cut -d' ' -f2 gperiodic.txt | median)
for name in $names; do
    us=$(cut -d' ' -f1 "$name.txt" | median); kb=$(cut -d' ' -f2 "$name.txt" | median)
    awk -v n="$name" -v us="$us" -v kb="$kb" -v g="$g_us" -v gk="$g_kb" 'BEGIN {
        printf "  %-10s %5.1f ms  %5.1f MB  (%.2fx, %.2fx of gperiodic)\n", n, us/1000, kb/1024, us/g, kb/gk }'
done
