#!/usr/bin/env bash
# Idle and effects: under its own Xvfb, Zorvan is started in each of its seven modes (through the
# settings file) and left alone; strace counts its system calls over 5 s (an idle window makes
# none: no timer runs). Then the CPU time of the two blinks: lanthanum's while "Lanthanoidy" is
# hovered, and gallium's, caesium's and francium's in the state view of the properties mode.
# Usage: bench/idle.sh (after scripts/build; installs strace when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
zorvan=$PWD/build/src/zorvan
command -v strace >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo;
    $sudo apt-get install -y -qq strace >/dev/null; }

. bench/xvfb.sh
cd "$work"

start() { # mode key
    printf 'Stav: %s\r\n' "$1" | iconv -f UTF-8 -t WINDOWS-1250 >Zorvan.ini
    "$zorvan" >/dev/null 2>&1 &
    app=$!
    until wid=$(xdotool search --onlyvisible --name '^Zorvan   verze' 2>/dev/null | head -n 1) \
        && [ -n "$wid" ]; do sleep 0.05; done
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    client=$((Y + HEIGHT - 346))
    xdotool mousemove $((X + 5)) $((client + 340)) # onto the background, below the table
    sleep 0.5
}
stop() { kill "$app"; wait "$app" 2>/dev/null || true; app=""; }
calls() { # system calls over 5 s, less strace's own restart of the interrupted wait
    timeout -s INT 5 strace -f -c -p "$app" 2>&1 | awk '/total$/ {n = $(NF-1)} END {print n + 0}'
}
cpu_ns() { cat /proc/"$app"/task/*/schedstat | awk '{s += $1} END {print s}'; }

echo "idle, system calls in 5 s (1 is strace's own restart of the waiting poll):"
for mode in Nazvy Eln OxCisla Mr Vlastnosti "Test Pozice" "Test ČT"; do
    start "$mode"
    printf '  %-12s %s\n' "$mode" "$(calls)"
    stop
done

echo "effects, CPU of the whole process per blink tick (350 ms):"
start Nazvy
xdotool mousemove $((X + 78)) $((client + 285)) # over "Lanthanoidy"
sleep 0.5
a=$(cpu_ns); sleep 7; b=$(cpu_ns)
echo "  lanthanum blink   $(( (b - a) / 20 / 1000 )) µs per tick"
stop
start Vlastnosti
xdotool mousemove $((X + 153)) $((client + 55)) click 1 # Skupenství
xdotool mousemove $((X + 5)) $((client + 340))
sleep 0.5
a=$(cpu_ns); sleep 7; b=$(cpu_ns)
echo "  liquid blink      $(( (b - a) / 20 / 1000 )) µs per tick"
stop
