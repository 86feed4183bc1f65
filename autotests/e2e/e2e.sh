#!/usr/bin/env bash
# End-to-end check of the real program under its own Xvfb: the window appears with its caption,
# a click on the iron cell selects it, its German name reaches the clipboard, hovering
# "Lanthanoidy" lights cerium until the mouse reaches the background, and a close
# request as a window manager sends it ends the program cleanly.
# Usage: e2e.sh <zorvan binary> <wmclose helper>. E2E_SHOT=<file.png> keeps a screenshot.
set -euo pipefail
zorvan=$(realpath "$1")
wmclose=$(realpath "$2")

. "$(dirname "$0")/common.sh"

cd "$work"
"$zorvan" >"$work/zorvan.log" 2>&1 &
app_pid=$!

title='Zorvan   verze 1.00'
wait_for 30 xdotool search --onlyvisible --name "^${title}\$" || fail "no window titled '$title': $(cat "$work/zorvan.log")"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")" # X Y WIDTH HEIGHT
[ "$WIDTH" -eq 606 ] || fail "window width $WIDTH, expected 606"
menu=$((HEIGHT - 346)) # the client area lies below the menu bar

pixel() { # colour at client-area point (x, y) as #RRGGBB
    import -window root -crop "1x1+$((X + $1))+$((Y + menu + $2))" -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
is_pixel() { [ "$(pixel "$1" "$2")" = "$3" ]; }

# Iron's cell, below its symbol: light yellow, and light red once selected.
wait_for 10 is_pixel 262 150 '#FFFF80' || fail "iron cell is $(pixel 262 150), not #FFFF80"
is_pixel 5 340 '#C0C0FF' || fail "window background is $(pixel 5 340), not #C0C0FF"
xdotool mousemove $((X + 262)) $((Y + menu + 150)) click 1
wait_for 10 is_pixel 262 150 '#FF8080' || fail "clicked iron cell is $(pixel 262 150), not #FF8080"

# The German name box copies its name to the system clipboard.
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
xdotool mousemove $((X + 205)) $((Y + menu + 82)) click 1
wait_for 10 clipboard_is 's Eisen' ||
    fail "clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', not 's Eisen'"

# Hovering "Lanthanoidy" lights cerium's cell; moving onto the window's background clears it.
xdotool mousemove $((X + 78)) $((Y + menu + 285))
wait_for 10 is_pixel 134 300 '#FFC0C0' || fail "cerium under a hovered 'Lanthanoidy' is $(pixel 134 300)"
xdotool mousemove $((X + 5)) $((Y + menu + 340))
wait_for 10 is_pixel 134 300 '#FFFF80' || fail "cerium after the background is $(pixel 134 300)"

if [ -n "${E2E_SHOT:-}" ]; then
    xdotool mousemove 1000 700
    sleep 0.3
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$E2E_SHOT"
fi

close_and_wait "$wid"
# Closing in the names mode left the settings file behind, CR LF line ends included.
[ -f "$work/Zorvan.ini" ] || fail "no Zorvan.ini in the work directory after closing"
[ "$(head -n 1 "$work/Zorvan.ini")" = $'Stav: Nazvy\r' ] \
    || fail "Zorvan.ini starts with '$(head -n 1 "$work/Zorvan.ini" | od -c | head -n 2)'"
echo "PASS: window shown, cell clicked, name copied, row lit and cleared, closed cleanly, settings written"
