#!/usr/bin/env bash
# End-to-end check of the hour-of-truth test in the real program under its own Xvfb: started in
# the test by its settings file, the window shows the television with a dark blue "START!";
# a click on it starts the series; two answers typed wrong (a name and a symbol no element has,
# on hydrogen's and helium's cells, which are never asked) lose it: the window turns light red
# and "STOP!" shows in red on the picture. A click on the picture starts a new series, and
# closing saves the test as the mode to start with.
# Usage: truthtest.sh <zorvan binary> <wmclose helper>. E2E_SHOT=<prefix> keeps screenshots.
set -euo pipefail
zorvan=$(realpath "$1")
wmclose=$(realpath "$2")

. "$(dirname "$0")/common.sh"

cd "$work"
printf 'Stav: Test \310T\r\n' >Zorvan.ini # "Test ČT" in Windows-1250
"$zorvan" >"$work/zorvan.log" 2>&1 &
app_pid=$!

title='Zorvan   verze 1.00'
wait_for 30 xdotool search --onlyvisible --name "^${title}\$" || fail "no window titled '$title': $(cat "$work/zorvan.log")"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")" # X Y WIDTH HEIGHT
menu=$((HEIGHT - 346)) # the client area lies below the menu bar

pixel() { # colour at client-area point (x, y) as #RRGGBB
    import -window root -crop "1x1+$((X + $1))+$((Y + menu + $2))" -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
is_pixel() { [ "$(pixel "$1" "$2")" = "$3" ]; }
not_pixel() { ! is_pixel "$@"; }
# How many pixels of colour $5 the client-area rectangle (x, y, w, h) holds.
count() {
    import -window root -crop "$3x$4+$((X + $1))+$((Y + menu + $2))" -depth 8 txt:- 2>/dev/null \
        | grep -c "$5" || true
}
has_colour() { [ "$(count "$@")" -ge 10 ]; }
click() { xdotool mousemove $((X + $1)) $((Y + menu + $2)) click 1; }
shot() {
    [ -n "${E2E_SHOT:-}" ] || return 0
    xdotool mousemove 1000 700
    sleep 0.3
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "${E2E_SHOT}-$1.png"
}

# The picture lies at 250, 114 at 129 × 108; the caption sits on its screen about 306, 173.
ground=(252 116)
stop_area=(266 160 82 27)
background=(5 340)
wait_for 10 is_pixel "${ground[@]}" '#FFE866' || fail "no television at start: $(pixel "${ground[@]}")"
wait_for 10 has_colour "${stop_area[@]}" '#0000A0' || fail "no dark blue START! on the picture"
is_pixel "${background[@]}" '#C0C0FF' || fail "window background is $(pixel "${background[@]}")"
shot start

# The picture's click starts the series: it goes, the name box takes the keys.
click 300 210
wait_for 10 not_pixel "${ground[@]}" '#FFE866' || fail "the picture stayed after its click"
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# Two wrong answers: a name and a symbol that no element has, each on a cell never asked.
answer() { # cell x, cell y
    click 273 33 # the name box
    xdotool type --delay 20 'nic'
    click 373 33 # the symbol box
    xdotool type --delay 20 'q'
    click "$1" "$2"
}
answer 30 45 # hydrogen
wait_for 10 has_colour 207 53 187 42 '#FFAAAA' || fail "no explanation on light red after a wrong answer"
is_pixel "${background[@]}" '#C0C0FF' || fail "one wrong answer ended the series"
answer 575 45 # helium
wait_for 10 is_pixel "${background[@]}" '#FFAAAA' \
    || fail "window background after two wrong answers is $(pixel "${background[@]}"), not #FFAAAA"
wait_for 10 has_colour "${stop_area[@]}" '#FF0000' || fail "no red STOP! on the picture"
is_pixel "${ground[@]}" '#FFE866' || fail "no television after the loss"
shot lost

# The picture starts a new series at once: the window's own colour again, no picture.
click 300 210
wait_for 10 is_pixel "${background[@]}" '#C0C0FF' \
    || fail "window background after the picture's click is $(pixel "${background[@]}")"
not_pixel "${ground[@]}" '#FFE866' || fail "the picture stayed after the lost series"

close_and_wait "$wid"
[ "$(head -n 1 "$work/Zorvan.ini" | od -An -tx1 | tr -d ' \n')" = "537461763a205465737420c8540d0a" ] \
    || fail "Zorvan.ini starts with '$(head -n 1 "$work/Zorvan.ini" | od -c | head -n 2)'"
echo "PASS: START! on the picture, series started, lost after two wrong answers (red window, STOP!), new series, mode saved"
