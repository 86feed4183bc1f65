#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree as a desktop sees it: exactly the
# files of installed-files.txt (no tests, benchmarks or build tools), every icon at its pixel size,
# the menu entry and the software centre's page accepted by their validators, naming each other
# and written in Czech, Slovak and English, the English and the Slovak manual page without a
# formatter's warning and listed by whatis, the Slovak one found by man for a Slovak locale, the
# binary's --version and its refusal of an unknown option, and the menu entry's command started
# under Xvfb from a neutral folder: its window carries the entry's class, and closed as a window
# manager closes it, it leaves its settings in the home directory.
# Usage: installtree.sh <build folder> <wmclose helper>
set -euo pipefail
build=$(realpath "$1")
wmclose=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../e2e/common.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || fail "cmake --install failed: $(cat "$work/install.log")"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$work/found"
LC_ALL=C sort "$here/installed-files.txt" >"$work/expected"
diff -u "$work/expected" "$work/found" >&2 \
    || fail "the installed files differ from installed-files.txt"
[ -x "$prefix/bin/zorvan" ] || fail "bin/zorvan is not executable"

id=org.example.Zorvan
for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    got=$(identify -format '%m %wx%h' "$png")
    [ "$got" = "PNG ${size}x${size}" ] || fail "$png is '$got', not a ${size} px PNG"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
grep -q '<svg' "$svg" || fail "$svg is no SVG picture"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" >"$work/dfv.log" 2>&1 \
    || fail "desktop-file-validate: $(cat "$work/dfv.log")"
# Hints pass: the menu entry is meant to show under both Education and Science.
! grep -E ": (error|warning): " "$work/dfv.log" >&2 || fail "desktop-file-validate warns"
appstreamcli validate --no-net --explain "$metainfo" >"$work/asv.log" 2>&1 \
    || fail "appstreamcli validate: $(cat "$work/asv.log")"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Icon)" = "$id" ] || fail "the menu entry's icon is '$(entry Icon)', not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's ID is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
# The menu entry and the software centre's page speak each language of the interface.
for lang in cs sk en; do
    for key in Name GenericName Comment; do
        [ -n "$(entry "$key\\[$lang\\]")" ] || fail "the menu entry has no $key[$lang]"
    done
    for tag in summary p li; do
        grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no <$tag> in $lang"
    done
done

# The English page in man1 and the Slovak one where man looks for a Slovak locale.
for page in man1 sk/man1; do
    gz="$prefix/share/man/$page/zorvan.1.gz"
    zcat "$gz" | groff -man -Tutf8 -ww -z 2>"$work/groff.log" || fail "groff failed on $gz"
    [ ! -s "$work/groff.log" ] || fail "groff warns about $gz: $(cat "$work/groff.log")"
    for option in home language; do
        zcat "$gz" | grep -q -- "^\\.BI\\? \\\\-\\\\-$option" \
            || fail "$gz does not describe --$option"
    done
    # whatis and apropos list the page by its NAME line, which they read without groff.
    whatis=$(lexgrog "$gz" 2>&1) || fail "lexgrog finds no NAME line in $gz: $whatis"
    ! grep -F '[u' <<<"$whatis" || fail "the NAME line of $gz reads with escapes: $whatis"
done
# man adds the language's folder to a MANPATH (not to -M), as it does for /usr/share/man.
found=$(MANPATH="$prefix/share/man" man -L sk -w zorvan)
[ "$found" = "$prefix/share/man/sk/man1/zorvan.1.gz" ] \
    || fail "man finds $found, not the Slovak page, for a Slovak locale"

version=$("$prefix/bin/zorvan" --version)
grep -qx 'Zorvan [0-9][0-9.]*' <<<"$version" || fail "zorvan --version says '$version'"
status=0
QT_QPA_PLATFORM=offscreen "$prefix/bin/zorvan" --no-such-option >/dev/null 2>"$work/refused" \
    || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
grep -q -- '--no-such-option' "$work/refused" \
    || fail "the refusal does not name the option: $(cat "$work/refused")"

# The menu's command, as a desktop runs it: from its own folder, with the binary on the PATH.
command=$(entry Exec)
[ "${command%% *}" = zorvan ] || fail "the menu entry runs '$command', not the installed zorvan"
mkdir "$work/home" "$work/menu"
cd "$work/menu"
HOME="$work/home" PATH="$prefix/bin:$PATH" sh -c "exec $command" >"$work/zorvan.log" 2>&1 &
app_pid=$!
title='Zorvan   verze 1.00'
wait_for 30 xdotool search --onlyvisible --name "^${title}\$" \
    || fail "the menu's command showed no window: $(cat "$work/zorvan.log")"
wid=$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)
# X11 docks match the window to its menu entry by its class.
xprop -id "$wid" WM_CLASS | grep -q "\"$(entry StartupWMClass)\"\$" \
    || fail "the window's $(xprop -id "$wid" WM_CLASS) is not the entry's StartupWMClass"
close_and_wait "$wid"
[ -f "$work/home/Zorvan.ini" ] || fail "no Zorvan.ini in the home directory after closing"
[ ! -e "$work/menu/Zorvan.ini" ] || fail "Zorvan.ini was written to the starting folder, not home"
echo "PASS: installed tree complete, icons sized, validators pass, texts in cs, sk and en," \
    "manual pages clean, menu command keeps its settings at home"
