#!/usr/bin/env bash
# Compares start-up (exec to the first frame on screen) and peak memory of Zorvan with an empty
# Qt window, with one showing a line of text, and with a plain Qt window showing the same first
# screen, side by side under one Xvfb, then shows where the time goes. Budget: Zorvan's median
# time at most the plain window's, its peak memory within 2 % of the plain window's; the spread of
# the rounds' own ratios shows how much a single start may differ.
# Then the same windows beside Debian's gperiodic (bench/peers.sh).
# Usage: bench/startup.sh [runs] (after scripts/build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
bin=build/bench

. bench/xvfb.sh
cd "$work" # no settings file: the default start

measure() { # prints "microseconds peak-kB" of one start; appends its steps to $1.steps
    local start end mem
    start=$(date +%s%N)
    end=$(/usr/bin/time -f '%M' -o mem.txt "$OLDPWD/$bin/bench_startup_$1" 2>steps.txt)
    mem=$(tail -n 1 mem.txt)
    awk -v s="$start" '$1 == "step" {printf "%s %.1f %s %s\n", $2, ($3 - s) / 1e6, $4, $5}' steps.txt \
        >>"$1.steps"
    echo "$(( (end - start) / 1000 )) $mem"
}

names="empty text table zorvan"
for name in $names; do measure "$name" >/dev/null; done # warm the caches
for name in $names; do : >"$name.txt"; : >"$name.steps"; done
for _ in $(seq "$runs"); do
    for name in $names; do measure "$name" >>"$name.txt"; done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
e_ms=$(cut -d' ' -f1 empty.txt | median); t_ms=$(cut -d' ' -f1 text.txt | median)
p_ms=$(cut -d' ' -f1 table.txt | median); z_ms=$(cut -d' ' -f1 zorvan.txt | median)
e_kb=$(cut -d' ' -f2 empty.txt | median); t_kb=$(cut -d' ' -f2 text.txt | median)
p_kb=$(cut -d' ' -f2 table.txt | median); z_kb=$(cut -d' ' -f2 zorvan.txt | median)
awk -v e="$e_ms" -v t="$t_ms" -v p="$p_ms" -v z="$z_ms" -v em="$e_kb" -v tm="$t_kb" \
    -v pm="$p_kb" -v zm="$z_kb" -v n="$runs" 'BEGIN {
    printf "start-up, median of %d runs (time and memory; ratios to the empty window):\n", n
    printf "  empty window     %5.1f ms  %5.1f MB\n", e/1000, em/1024
    printf "  one line of text %5.1f ms  %5.1f MB  (%.2fx, %.2fx)\n", t/1000, tm/1024, t/e, tm/em
    printf "  plain table      %5.1f ms  %5.1f MB  (%.2fx, %.2fx)\n", p/1000, pm/1024, p/e, pm/em
    printf "  Zorvan           %5.1f ms  %5.1f MB  (%.2fx, %.2fx)\n", z/1000, zm/1024, z/e, zm/em
    printf "budget: time %.3fx the plain table (at most 1.00): %s; memory %.3fx the plain table (at most 1.02): %s\n", \
        z/p, (z <= p) ? "met" : "NOT met", zm/pm, (zm <= 1.02 * pm) ? "met" : "NOT met"
}'

# The spread of the same ratios round by round (each round starts every program once, one
# after the other, so the machine's slow drifts cancel out): how far apart single starts lie.
paired() { # prints the median and quartiles of column $3 of $1 over column $3 of $2
    paste -d' ' "$1" "$2" | awk -v c="$3" '{print $c / $(c + 2)}' | sort -n \
        | awk '{a[NR]=$1} END {printf "%.3f %.3f %.3f", a[int((NR+1)/2)], a[int((NR+3)/4)], a[int((3*NR+1)/4)]}'
}
read -r t q1 q3 <<<"$(paired zorvan.txt table.txt 1)"
read -r m m1 m3 <<<"$(paired zorvan.txt table.txt 2)"
echo "round by round (median, quartiles): time $t ($q1-$q3), memory $m ($m1-$m3)"

echo "steps, median ms after exec (minor page faults so far, peak MB so far):"
for name in $names; do
    printf '  %-8s' "$name"
    for step in main application translated fonts built shown exposed frame; do
        grep -q "^$step " "$name.steps" || continue # a step the yardsticks do not take
        ms=$(awk -v k="$step" '$1 == k {print $2}' "$name.steps" | median)
        faults=$(awk -v k="$step" '$1 == k {print $3}' "$name.steps" | median)
        peak=$(awk -v k="$step" '$1 == k {print $4}' "$name.steps" | median)
        [ -n "$ms" ] && printf ' %s %.1f (%.0f, %.1f)' "$step" "$ms" "$faults" "$(echo "$peak" | awk '{print $1 / 1024}')"
    done
    echo
done

# The peer: Debian's gperiodic, measured from outside like the Qt windows (bench/peers.sh).
echo
"$OLDPWD/bench/peers.sh" "$runs"
