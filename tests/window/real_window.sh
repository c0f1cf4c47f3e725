#!/bin/bash
# Opens the real window on a virtual display, and works it as a player and a desktop would.
# Usage: real_window.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export ASAN_OPTIONS=detect_leaks=0 # The graphics driver's leaks are not ours.
export ALSOFT_DRIVERS=none         # No sound device: the game must play silently.

fail() {
    echo "FAILED: $1"
    tail -n 20 "$work"/*.log
    exit 1
}

# await DESCRIPTION COMMAND...
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# refused MESSAGE [LANGUAGE]: the game must say that in one line, and end with an error. On a display it
# says it in a message box as well, in the player's language, which waits until the player closes it.
# A busy display may refuse a window for a moment, which the game then rightly reports instead: it is
# started again.
refused() {
    local language=${2:-en} attempt
    for attempt in 1 2 3 4 5; do
        timeout -s KILL 120 "$build/forecourt" --data "$work/game" --lang "$language" 2>"$work/refusal.log" &
        refusing=$!
        if [[ -n ${DISPLAY:-} ]]; then
            await "a message box for: $1" find_box "${box_titles[$language]}"
            await "the message box shows: $1" box_shows_text
            xdo key --window "$box" Return
        fi
        wait "$refusing" && fail "not refused: $1"
        refusing=
        [[ -n ${DISPLAY:-} ]] && grep -q "no display to open a window on" "$work/refusal.log" || break
        sleep 1
    done
    grep -q "$1" "$work/refusal.log" && (($(grep -cv "no sound device" "$work/refusal.log") == 1)) || fail "no clear line: $1"
}

# A busy display may close a new connection as soon as it is made: xdotool then cannot start, and is
# run again. Its other failures are its answer.
xdo() {
    local attempt status=0
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        xdotool "$@" 2>"$work/xdotool.log" && return 0 || status=$?
        grep -q "Can't open display" "$work/xdotool.log" || break
        sleep 0.2
    done
    cat "$work/xdotool.log" >&2
    return "$status"
}

declare -A box_titles=([en]="Forecourt cannot start" [zh]="Forecourt 无法启动")
# The message box has no class, and a kind of name that xdotool's search cannot read, though it can get it.
find_box() {
    local candidate
    for candidate in $(xdo search --onlyvisible --maxdepth 1 --classname '^$' 2>/dev/null); do
        [[ $(xdo getwindowname "$candidate" 2>/dev/null) == "$1" ]] && box=$candidate && return 0
    done
    return 1
}

# Light text on the box's dark ground: its upper half, where the sentence is, has some of it. A long
# sentence makes the box wider than the display.
box_shows_text() {
    local X Y WIDTH HEIGHT SCREEN WINDOW row left right light=0
    eval "$(xdo getwindowgeometry --shell "$box")"
    left=$((X > 0 ? X : 0))
    right=$((X + WIDTH < $(header 16) ? X + WIDTH : $(header 16)))
    for ((row = Y > 0 ? Y : 0; row < Y + HEIGHT / 2; row += 2)); do
        light=$((light + $(od -An -v -tu1 -w4 -N $(((right - left) * 4)) "$work/Xvfb_screen0" \
            -j $(($(header 0) + 12 * $(header 76) + row * $(header 48) + left * 4)) |
            awk '$1 > 180 && $2 > 180 && $3 > 180' | wc -l)))
    done
    ((light > (right - left) * HEIGHT / 400))
}

# A damaged save file makes the game open with a message box, whatever else a new game shows.
damage_save() {
    mkdir -p "$1"
    echo "no database" >"$1/save.db"
}

# A field of the header of the display's picture, which is an XWD file.
header() { od -An -tu4 --endian=big -j "$1" -N 4 "$work/Xvfb_screen0"; }

# The button is green. Its middle has its label, so this looks a little to the side.
button_is_shown() {
    local blue green red
    read -r blue green red < <(od -An -tu1 -N 3 "$work/Xvfb_screen0" \
        -j $(($(header 0) + 12 * $(header 76) + y * $(header 48) + (x - width / 9) * 4)))
    ((red > 45 && red < 100 && green > 180 && green < 220 && blue > 90 && blue < 135))
}
button_is_gone() { ! button_is_shown; }

processor_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
is_resting() {
    local before
    before=$(processor_ticks)
    sleep 1
    (($(processor_ticks) - before <= 3))
}
is_playing() { ! is_resting; }
count_reports() { grep -c "\"$1\"" "$work/game/events.log" || true; }

echo "Without a display"
refused "no display"

echo "In a read-only folder the player is told once, plays on, and the save stays as it was"
readonly_data=$work/readonly
printf 'store PLAYER_DATA {"guideData": {"isStart": true}}\nstore DIAMOND 41\n' |
    "$build/forecourt-drive" --data "$readonly_data" - 2>>"$work/drive.log" || fail "no save to start from"
printf 'launch\nuntil TipsUI/Content/DescText\nexpect TipsUI/Content/DescText "*cannot be saved*"
tap TipsUI/Content/Button\nwait 20\nabsent TipsUI/Content/DescText\nquit\n' >"$work/readonly.drive"
chmod -R a-w "$readonly_data"
chmod a+rx "$work" "$readonly_data"
as_player=()
# Permissions do not bind root, so root plays as nobody.
((EUID != 0)) || as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# Play goes on to the quit, which says that the progress is lost.
if "${as_player[@]}" "$build/forecourt-drive" --data "$readonly_data" "$work/readonly.drive" 2>>"$work/drive.log"; then
    fail "a read-only folder ended as though everything were saved"
fi
grep -qx "  the last progress could not be saved" "$work/drive.log" || fail "a read-only folder spoilt the game"
chmod -R u+w "$readonly_data"
printf 'stored DIAMOND 41\n' | "$build/forecourt-drive" --data "$readonly_data" - 2>>"$work/drive.log" ||
    fail "the save in a read-only folder changed"

start_display() {
    Xvfb -displayfd 3 -screen 0 800x720x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
}
# Displays started at the same moment by other programs can take the number that this one chose
# ("server already running"): it then ends without a display, and starts again on the next free one.
display_started() {
    [[ -s $work/display ]] && return 0
    kill -0 "$xvfb" 2>/dev/null || { wait "$xvfb" || true; start_display; }
    return 1
}
start_display
trap 'kill -KILL ${game:-} ${refusing:-} 2>/dev/null || true; kill $xvfb; wait; rm -rf "$work"' EXIT
damage_save "$work/rehearsal"
read -r button_x button_y < <(printf 'launch\nuntil TipsUI\nwait 1\nwhere TipsUI/Content/Button\n' |
    "$build/forecourt-drive" --data "$work/rehearsal" - 2>"$work/drive.log") || fail "the driver finds no button"
await "the display starts" display_started
export DISPLAY=:$(<"$work/display")

echo "Without OpenGL ES 3"
MESA_GLES_VERSION_OVERRIDE=2.0 refused "OpenGL ES 3"

echo "With a bundle that is not the one packed"
# A bundle in the data folder stands in for the installed one, and the manifest does not know it.
table=Assets/AssetsPackage/Excels/RepairConfig.csv
mkdir -p "$work/game/AssetBundles" "$work/${table%/*}"
printf 'title\nid,Chance\nnotes\n1,often\n' >"$work/$table"
(cd "$work" && cmake -E tar cf game/AssetBundles/excels.assetbundle --format=zip "$table")
refused "Please install it again. (excels.assetbundle)"
rm -r "$work/game"

find_window() { window=$(xdo search --onlyvisible --name '^Forecourt$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
# launch_until_window DESCRIPTION DATA LOG: the display may refuse a connection for a moment while it
# cleans up after a killed program or is busy. The game then ends at once, saying so, and is started
# again; ending for any other reason fails.
launch_until_window() {
    local attempt deadline
    for attempt in 1 2 3 4 5; do
        "$build/forecourt" --data "$2" --lang en 2>>"$3" &
        game=$!
        deadline=$((SECONDS + 120))
        until find_window; do
            if ! kill -0 "$game" 2>/dev/null; then
                wait "$game" 2>/dev/null || true
                game=
                tail -n 1 "$3" | grep -q "no display" || fail "$1: the game ended before its window"
                sleep 1
                continue 2
            fi
            ((SECONDS < deadline)) || fail "$1"
            sleep 0.2
        done
        return
    done
    fail "$1: the display refused every start"
}

echo "The window opens and fits the screen"
damage_save "$work/game"
printf '[analytics]\nlog_file = events.log\n' >"$work/game/settings.ini"
launch_until_window "no window" "$work/game" "$work/game.log"
eval "$(xdo getwindowgeometry --shell "$window")"
((WIDTH < HEIGHT && Y >= 0 && Y + HEIGHT <= 720)) || fail "the window is $WIDTH x $HEIGHT at $X, $Y"

# aim LEFT TOP HEIGHT: finds the button in a picture of that height, with that corner on the display.
aim() {
    width=$(($3 * 750 / 1334))
    x=$(($1 + button_x * width / 750))
    y=$(($2 + $3 - button_y * $3 / 1334))
}
aim "$X" "$Y" "$HEIGHT"
await "the message box appears" button_is_shown

echo "A second copy, in both languages"
refused "already running"
LC_ALL=C.UTF-8 refused "already running" zh

echo "In a wide window the picture keeps its shape"
xdo windowmove "$window" 0 0 windowsize --sync "$window" 600 480
aim $(((600 - 480 * 750 / 1334) / 2)) 0 480
await "the picture follows the window" button_is_shown

echo "A click closes the message box"
sleep 1
button_is_shown || fail "the message box closed by itself"
xdo mousemove "$x" "$y" click 1
await "the click closes the message box" button_is_gone

echo "Minimised, it rests"
xdo windowunmap --sync "$window"
await "the game rests" is_resting
(($(count_reports Play_Time_One) == 1)) || fail "the game was not told once that it was left"
xdo windowmap --sync "$window"
await "the game goes on" is_playing

echo "SIGTERM ends it in order"
reports=$(count_reports Money_Current)
kill -TERM "$game"
wait "$game" || fail "it ended with status $?"
game=
(($(count_reports Money_Current) > reports)) || fail "the quit hook did not run"
! grep -i fault "$work/game.log" || fail "a fault was reported"

echo "Killed at random moments, even while it saves, it starts again with its save"
kills=$work/kills
printf 'store PLAYER_DATA {"guideData": {"isStart": true}}\nstore DIAMOND 41\nlaunch\nwait 2\nquit\n' |
    "$build/forecourt-drive" --data "$kills" --clock "$(date +%Y-%m-%dT%H:%M:%S)" - 2>>"$work/drive.log" ||
    fail "no save to start from"
saved_at() { printf 'load PLAYER_DATA\n' | "$build/forecourt-drive" --data "$kills" - | grep -o '"lastOffTime":"[^"]*"'; }
before=$(saved_at)
# Loading ends with this report, however long a busy machine makes it take.
printf '[analytics]\nlog_file = events.log\n' >"$kills/settings.ini"
entries() {
    local count
    count=$(grep -c enter_main "$kills/events.log" 2>/dev/null) || true
    echo "${count:-0}"
}
entered_since() { (($(entries) > $1)); }
# Leaving the game saves it in full before it rests, so a kill once it rests keeps that save, however
# long a busy machine makes it take. Until the game has settled what it owes for the time away, which its
# start does a few frames after loading, it commits nothing; coming back settles it at once. So the game
# is left, comes back and is left again, well within the two minutes after which it would first ask the
# player to collect for the time away.
entered=$(entries)
launch_until_window "no window to leave" "$kills" "$work/kills.log"
await "loading before the game is left" entered_since "$entered"
xdo windowunmap --sync "$window"
await "the game rests once it is left" is_resting
xdo windowmap --sync "$window"
await "the game goes on once it is back" is_playing
xdo windowunmap --sync "$window"
await "the game rests once it is left again" is_resting
kill -KILL "$game"
wait "$game" 2>/dev/null || true
game=
[[ $(saved_at) != "$before" ]] || fail "the game saved nothing when it was left"
for round in 1 2 3 4 5 6; do
    entered=$(entries)
    launch_until_window "a window after $((round - 1)) kills" "$kills" "$work/kills.log"
    # Every other round during loading; the others after it, when a lost focus starts the full save that
    # the kill may cut into.
    ((round % 2 == 0)) || await "loading after $((round - 1)) kills" entered_since "$entered"
    sleep "$((RANDOM % 2)).$((RANDOM % 10))"
    xdo windowunmap "$window" || kill -0 "$xvfb" || fail "the display ended"
    sleep "0.0$((RANDOM % 10))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    game=
done
! ls "$kills" | grep -q damaged || fail "a kill damaged the save"
printf 'launch\nwait 1\nabsent TipsUI/Content/DescText\nstored DIAMOND 41\nquit\n' |
    "$build/forecourt-drive" --data "$kills" - 2>>"$work/drive.log" || fail "the save is not as it was before the kills"
! grep -i fault "$work/kills.log" || fail "a fault was reported"
