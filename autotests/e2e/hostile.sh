#!/usr/bin/env bash
# The real program where the world is not kind to it: no display, a Wayland display that
# nothing answers, a mistyped option without a display, the terminal closed or a shutdown while
# it runs (SIGTERM, SIGHUP, SIGINT), also when the settings cannot be written, and a file-size
# limit at closing.
# Usage: hostile.sh <zorvan binary> <wmclose helper>.
set -euo pipefail
zorvan=$(realpath "$1")
wmclose=$(realpath "$2")

# --- before any display: the program's own messages, exit codes 1 and 2, never an abort -------
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zorvan" 2>/tmp/hostile.$$ || status=$?
said=$(cat /tmp/hostile.$$); rm -f /tmp/hostile.$$
[ "$status" -eq 1 ] || { echo "FAIL: no display gave status $status: $said" >&2; exit 1; }
grep -q 'DISPLAY' <<<"$said" || { echo "FAIL: no display said '$said'" >&2; exit 1; }

status=0
said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4999 "$zorvan" 2>&1) || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: a display that is not there gave status $status" >&2; exit 1; }
grep -q 'displej „:4999“ nelze otevřít' <<<"$said" || { echo "FAIL: it said '$said'" >&2; exit 1; }

# A Wayland display that nothing answers (its compositor gone), with no X display beside it.
runtime=$(mktemp -d)
status=0
said=$(env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-gone \
    "$zorvan" 2>&1) || status=$?
rm -rf "$runtime"
[ "$status" -eq 1 ] || { echo "FAIL: a dead Wayland display gave status $status: $said" >&2; exit 1; }
grep -q 'displej „wayland-gone“ nelze otevřít' <<<"$said" \
    || { echo "FAIL: a dead Wayland display said '$said'" >&2; exit 1; }

status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zorvan" --bogus 2>&1) || status=$?
[ "$status" -eq 2 ] || { echo "FAIL: --bogus without a display gave status $status" >&2; exit 1; }
grep -q 'neznámý argument „--bogus“' <<<"$said" || { echo "FAIL: --bogus said '$said'" >&2; exit 1; }

. "$(dirname "$0")/common.sh"
title='Zorvan   verze 1.00'

# Starts the program in a fresh folder $work/$1 (the rest of the arguments go before it).
start() {
    local folder="$work/$1"; shift
    mkdir -p "$folder"
    cd "$folder"
    "$@" "$zorvan" >"$work/zorvan.log" 2>&1 &
    app_pid=$!
    wait_for 30 xdotool search --onlyvisible --name "^${title}\$" \
        || fail "no window: $(cat "$work/zorvan.log")"
    wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)
}

# Whether the formula mode shows: the "0" key of its keypad, light yellow where the window's blue
# was. A signal sent before it shows would find the start mode still in force.
formula_mode_shown() {
    eval "$(xdotool getwindowgeometry --shell "$wid")" # X Y WIDTH HEIGHT
    local menu=$((HEIGHT - 346)) # the client area lies below the menu bar
    [ "$(import -window root -crop "1x1+$((X + 96))+$((Y + menu + 66))" -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-F]\{6\}' | head -n 1)" = '#FFFF80' ]
}

# --- a signal closes the window as its close box does: the mode chosen in the run is saved ----
for signal in TERM HUP INT; do
    # A script's background job starts with SIGINT ignored, and the program leaves an ignored
    # signal ignored, as a job in the background of a terminal expects.
    start "$signal" env --default-signal=INT
    xdotool windowfocus --sync "$wid" key alt+m # the formula mode, "&Mr"
    wait_for 20 formula_mode_shown || fail "SIG$signal: Alt+M did not show the formula mode"
    kill -s "$signal" "$app_pid"
    wait_for 20 bash -c "! kill -0 $app_pid" || fail "SIG$signal did not end the program"
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "SIG$signal: status $status: $(cat "$work/zorvan.log")"
    [ "$(head -n 1 "$work/$signal/Zorvan.ini")" = $'Stav: Mr\r' ] \
        || fail "SIG$signal: Zorvan.ini starts with '$(head -c 40 "$work/$signal/Zorvan.ini")'"
    [ "$(wc -l <"$work/$signal/Zorvan.ini")" -eq 14 ] || fail "SIG$signal: not 14 lines"
done

# --- a signal with a settings file that cannot be written (a size limit stands for a full or ----
# read-only home, and holds for root too): nothing modal, the warning on standard error, the
# program gone within a second and the old file kept
for signal in TERM HUP; do
    folder="$work/unwritable-$signal"
    mkdir -p "$folder"
    printf 'Stav: Eln\r\n' >"$folder/Zorvan.ini"
    # Standard error through a pipe to a writer of the script's: the limit would cut a file.
    cd "$folder"
    prlimit --fsize=64 "$zorvan" 2> >(cat >"$work/stderr-$signal") &
    app_pid=$!
    wait_for 30 xdotool search --onlyvisible --name "^${title}\$" || fail "no window"
    wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)
    xdotool windowfocus --sync "$wid" key alt+m
    wait_for 20 formula_mode_shown || fail "SIG$signal, unwritable: Alt+M did not show the formula mode"
    sent=$(date +%s%N)
    kill -s "$signal" "$app_pid"
    wait_for 5 bash -c "! kill -0 $app_pid" || fail "SIG$signal, unwritable: the program did not end"
    took=$(( ($(date +%s%N) - sent) / 1000000 ))
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$took" -lt "${ZORVAN_EXIT_BUDGET_MS:-1000}" ] || fail "SIG$signal, unwritable: it took $took ms to end"
    [ "$status" -eq 0 ] || fail "SIG$signal, unwritable: status $status"
    wait_for 5 grep -q 'nelze zapsat, nastavení nebylo uloženo' "$work/stderr-$signal" \
        || fail "SIG$signal, unwritable: no warning on stderr: $(cat "$work/stderr-$signal")"
    [ "$(cat "$folder/Zorvan.ini")" = $'Stav: Eln\r' ] || fail "SIG$signal: the old Zorvan.ini changed"
    ! xdotool search --onlyvisible --name '^Upozornění$' >/dev/null 2>&1 \
        || fail "SIG$signal, unwritable: a message box was left"
done

# --- a dead Wayland socket beside a working X display: the program starts on X11 -----------------
start wayland-gone env WAYLAND_DISPLAY=wayland-gone
close_and_wait "$wid"

# --- a file-size limit: the write fails with its warning, the old file stays ---------------------
mkdir -p "$work/fsize"
printf 'Stav: Eln\r\n' >"$work/fsize/Zorvan.ini"
start fsize prlimit --fsize=64
"$wmclose" "$wid"
wait_for 20 xdotool search --onlyvisible --name '^Upozornění$' \
    || fail "no warning under a size limit: $(cat "$work/zorvan.log")"
kill -0 "$app_pid" || fail "the program died under a size limit"
[ "$(cat "$work/fsize/Zorvan.ini")" = $'Stav: Eln\r' ] || fail "the old Zorvan.ini was changed"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Upozornění$' | head -n 1)" key Return
wait_for 20 bash -c "! kill -0 $app_pid" || fail "the program did not end after the warning"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "size limit: status $status"
[ "$(ls -A "$work/fsize")" = Zorvan.ini ] || fail "left behind: $(ls -A "$work/fsize")"
echo "PASS: no display, a dead Wayland display, --bogus, SIGTERM, SIGHUP, SIGINT, signals with an unwritable file, X11 beside a dead Wayland socket and a size limit"
