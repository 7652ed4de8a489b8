#!/usr/bin/env bash
# Plays the first minute of Korvane as a new player would, in a real window on a virtual display
# with a real pointer: accept the terms, see the game start, close the window, start it again and
# find the answer and the progress kept.
#   korvane_window_test.sh PATH/TO/korvane
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u

game=${1:?usage: korvane_window_test.sh PATH/TO/korvane}
for tool in Xvfb xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/korvane-window.XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for log in "$work"/xvfb.log "$work"/game-*.log; do
        [ -f "$log" ] && { echo "--- $log"; tail -n 30 "$log"; }
    done
    exit 1
}

# A free display: the first number with no lock file and no socket whose server stays up (another
# one starting at the same moment takes the number, and ours then ends at once).
display=""
for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep 0.3
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
    xvfb_pid=""
done
[ -n "$display" ] || fail "no display of our own could be started"
export DISPLAY=$display
xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not answer on $display"

export XDG_DATA_HOME="$work/data"
export SDL_AUDIODRIVER=dummy
# The window belongs on our X server: without this, a moment when it is slow to answer would let SDL fall
# through to Wayland and then to an invisible driver, and hide why.
export SDL_VIDEODRIVER=x11
mkdir -p "$XDG_DATA_HOME"
data="$XDG_DATA_HOME/Korvane"

# start RUN: starts the game and waits for its window; sets window, wx, wy, ww, wh. Once in many runs
# under full load, the game's first connection to a server that has just answered xwininfo is refused
# ("no display could be opened"); then, and only while the server still answers, it is started once more.
start() {
    local attempt
    for attempt in 1 2; do
        "$game" >"$work/game-$1.log" 2>&1 &
        game_pid=$!
        window=""
        for _ in $(seq 100); do
            window=$(xdotool search --onlyvisible --name '^Korvane$' 2>/dev/null | head -n 1)
            [ -n "$window" ] && break
            kill -0 "$game_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$window" ] && break
        kill -0 "$game_pid" 2>/dev/null && break
        wait "$game_pid" 2>/dev/null
        game_pid=""
        if [ "$attempt" -eq 1 ] && grep -q 'no display could be opened' "$work/game-$1.log" &&
            xwininfo -root >/dev/null 2>&1; then
            echo "note: the game could not open $display while it answered xwininfo; starting it once more (run $1)"
            cat "$work/game-$1.log"
            continue
        fi
        fail "the game ended before its window showed (run $1)"
    done
    [ -n "$window" ] || fail "no window named Korvane (run $1)"
    local info
    info=$(xwininfo -id "$window")
    wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    ww=$(awk '/Width:/ {print $2}' <<<"$info")
    wh=$(awk '/Height:/ {print $2}' <<<"$info")
    grep -q 'Map State: IsViewable' <<<"$info" || fail "the window is not shown (run $1)"
    [ "$wh" -gt "$ww" ] || fail "the window is not portrait: ${ww}x${wh}"
}

# click X Y: a left click at a point of the 1080x1920 canvas, counted from the top left.
click() {
    local px=$((wx + $1 * ww / 1080)) py=$((wy + $2 * wh / 1920))
    xdotool mousemove "$px" "$py"
    sleep 0.2
    xdotool click 1
}

# stop RUN: asks the game to close, as the desktop does when the player closes its window, and
# waits for it to end by itself. Without a window manager there is no close button, and xdotool's
# windowclose destroys the window under the game rather than asking, so the request is the
# terminate signal, which the game answers exactly as it answers a closed window.
stop() {
    kill -TERM "$game_pid"
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        fail "the game did not end when its window was closed (run $1)"
    fi
    wait "$game_pid"
    local status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status (run $1)"
}

# Something is drawn: the window's picture is not one flat colour.
drawn() {
    command -v import >/dev/null 2>&1 || fail "ImageMagick's import is missing (scripts/packages.txt lists it)"
    import -window "$window" "$work/shot-$1.png" 2>/dev/null || fail "no picture of the window (run $1)"
    local spread
    spread=$(convert "$work/shot-$1.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the window shows one flat colour (run $1)"
}

# First run: the consent popup; its Accept button sits at the bottom of the centred card.
start 1
sleep 3
drawn 1
grep -qs '"ACCEPT"' "$data/preferences.json" && fail "the terms were accepted before any click"
grep -q 'Tutorial:Start' "$work/game-1.log" && fail "the stage started before the terms were accepted"
click 540 1375
for _ in $(seq 50); do
    grep -qs '"ACCEPT"' "$data/preferences.json" && break
    sleep 0.1
done
grep -qs '"ACCEPT"' "$data/preferences.json" || fail "Accept was clicked but preferences.json does not hold it"
sleep 4
drawn 2
stop 1
ls "$data/Save/"* >/dev/null 2>&1 || fail "no save file under $data/Save after the first run"

# Second run: straight into the game, with the answer and the save kept.
start 2
# With no click at all the game goes past the consent and into the stage. A sanitized build on a
# busy machine can take several times as long to get there as a release build on a quiet one.
for _ in $(seq 300); do
    grep -q 'Tutorial:Start' "$work/game-2.log" && break
    sleep 0.1
done
grep -q 'Tutorial:Start' "$work/game-2.log" || fail "the second run did not start the stage by itself"
sleep 1
drawn 3
grep -qs '"ACCEPT"' "$data/preferences.json" || fail "the acceptance was lost on the second run"
stop 2
ls "$data/Save/"* >/dev/null 2>&1 || fail "the save file was lost on the second run"
echo "PASS: accepted, closed, reopened with the progress kept"
