# Sourced by the window sessions (window-session.sh, window-events-session.sh,
# friends-window-session.sh, cloud-conflict-window-session.sh)
# after they set game, fixtures, out and src: the X server without a screen (Xvfb,
# 1280 x 720) on a display nobody uses, the session's own working folder
# (work, unless the session made it; HOME inside it), the screen read back by xwd and netpbm, the mouse
# by xdotool, the game started on a save folder and ended as a window
# manager ends it, and the colours the steps wait for (docs/window-session.md).
# The settings the game reads: `settings` when the session sets one (for
# example with remote_config_settings), else tests/settings.ini (which name no host).
# remote_config_settings FILE: sets `settings` to the test programs' settings
# with FILE as the remote configuration's stand-in and the analytics app
# behind it (which VIP and the shop's looks ask), in the session's folder.
remote_config_settings() {
    settings="$work/settings.ini"
    sed -e "s|^remote_config.standin_file =.*|remote_config.standin_file = $1|" \
        -e "s|^analytics.service = .*|analytics.service = file|" "$src/tests/settings.ini" > "$settings"
}
for tool in Xvfb xdotool xwd xwdtopnm pamcut pnmtopng pnmtoplainpnm md5sum; do
    command -v "$tool" > /dev/null || { echo "window session: $tool is missing (scripts/install-deps.sh)"; exit 77; }
done
mkdir -p "$out"
work=${work:-$(mktemp -d)}
# Nothing of the runs reaches the real home folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
xvfb_pid= game_pid=
# A session on a local service sets server_pid; it goes too.
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    [ -n "${server_pid:-}" ] && kill "$server_pid" 2> /dev/null
    [ -n "${KEEP_SESSION:-}" ] && echo "session folder: $work" || rm -rf "$work"
}
trap cleanup EXIT

# A display nobody uses, chosen by Xvfb itself (two sessions may start at once).
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
display=$(head -n 1 "$work/display" 2> /dev/null)
[ -n "$display" ] || { echo "window session: Xvfb did not start: $(tail -n 2 "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$display"

# Whether the game still runs, the end of its log and, where a debugger is
# at hand, where its main thread is.
game_state() {
    [ -n "$game_pid" ] || return 0
    if kill -0 "$game_pid" 2> /dev/null; then
        echo "the game still runs; its log ends:"
        tail -n 15 "$work/$session.log" 2> /dev/null
        command -v gdb > /dev/null &&
            timeout 60 gdb -p "$game_pid" -batch -nx -ex "thread 1" -ex "bt 40" 2> /dev/null | grep -E "^#" | head -n 40
    else
        echo "the game is no longer running; its log ends:"
        tail -n 15 "$work/$session.log" 2> /dev/null
    fi
}

# The game's windows as the X server has them: a black screen over a window
# that is not viewable is the window's (unmapped or never shown), one over a
# viewable window of the full size is what the game presents in it.
window_state() {
    [ -n "$game_pid" ] || return 0
    local ids id
    ids=$(xdotool search --pid "$game_pid" 2> /dev/null)
    [ -n "$ids" ] || { echo "the game has no window on $DISPLAY"; return 0; }
    for id in $ids; do
        echo "its window $id: $(xdotool getwindowname "$id" 2> /dev/null)," \
            "$(xdotool search --onlyvisible --pid "$game_pid" 2> /dev/null | grep -qx "$id" && echo viewable || echo "not viewable")," \
            "$(xdotool getwindowgeometry "$id" 2> /dev/null | tr -s ' \n' ' ')"
    done
}

fail() {
    echo "window session, $session: $*"
    window_state
    # A step that waits in vain on a game that quit or hangs says which.
    game_state
    xwd -root -silent | xwdtopnm 2> /dev/null | pnmtopng > "$out/failed-$session.png"
    exit 1
}

# ---- the screen ----
grab() { xwd -root -silent | xwdtopnm 2> /dev/null > "$work/screen.ppm"; }
# "R G B" at X Y of the last grab.
pixel() { pamcut -left "$1" -top "$2" -width 1 -height 1 "$work/screen.ppm" | pnmtoplainpnm | tail -n 1 | xargs; }
near() {  # near "R G B" "R G B": within 48 on each channel
    local a=($1) b=($2) i
    for i in 0 1 2; do
        local d=$(( ${a[$i]} - ${b[$i]} ))
        [ ${d#-} -le 48 ] || return 1
    done
}
# wait_for X Y "R G B" [SECONDS]: until that colour shows there.
wait_for() {
    local deadline=$(( SECONDS + ${4:-20} ))
    while :; do
        grab
        near "$(pixel "$1" "$2")" "$3" && return 0
        [ $SECONDS -lt $deadline ] || fail "no ($3) at $1,$2 (it shows $(pixel "$1" "$2"))"
        sleep 0.1
    done
}
# wait_off X Y "R G B" [SECONDS]: until that colour has gone from there.
wait_off() {
    local deadline=$(( SECONDS + ${4:-20} ))
    while :; do
        grab
        near "$(pixel "$1" "$2")" "$3" || return 0
        [ $SECONDS -lt $deadline ] || fail "($3) stays at $1,$2"
        sleep 0.1
    done
}
# The fingerprint of a rectangle X Y W H of the last grab.
region() { pamcut -left "$1" -top "$2" -width "$3" -height "$4" "$work/screen.ppm" | md5sum | cut -c1-32; }
# wait_change X Y W H BEFORE [SECONDS]: until the rectangle differs from BEFORE.
wait_change() {
    local deadline=$(( SECONDS + ${6:-10} ))
    while :; do
        grab
        [ "$(region "$1" "$2" "$3" "$4")" != "$5" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "nothing changed in $1,$2 ${3}x$4"
        sleep 0.1
    done
}
# settle X Y W H [SECONDS]: until the rectangle stays the same between two
# grabs a fifth of a second apart (a popup done sliding in takes clicks).
# On a machine loaded far past its cores a slide-in took over 10 s.
settle() {
    local deadline=$(( SECONDS + ${5:-30} )) last= now
    while :; do
        grab
        now=$(region "$1" "$2" "$3" "$4")
        [ "$now" = "$last" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$1,$2 ${3}x$4 does not settle"
        last=$now
        sleep 0.2
    done
}
picture() { grab; pnmtopng < "$work/screen.ppm" > "$out/$1.png"; }

# ---- the mouse ----
# A player's pause before each click (a third of a second): a button whose
# popup is still sliding in does not take clicks yet.
click() { xdotool sleep 0.3 mousemove "$1" "$2" sleep 0.05 click 1; }
drag() {  # drag X1 Y1 X2 Y2: pressed, moved in ten steps, released
    xdotool mousemove "$1" "$2" sleep 0.05 mousedown 1
    local i
    for i in $(seq 10); do
        xdotool mousemove $(( $1 + ($3 - $1) * i / 10 )) $(( $2 + ($4 - $2) * i / 10 )) sleep 0.03
    done
    xdotool sleep 0.1 mouseup 1
}
wheel() {  # wheel X Y N: N notches away from the player (zoom in), -N towards
    local button=4 n=$3
    [ "$n" -lt 0 ] && { button=5; n=$(( -n )); }
    xdotool mousemove "$1" "$2" sleep 0.05 click --repeat "$n" --delay 150 "$button"
}

# tap X Y WX WY "R G B" [SECONDS]: a click at X Y, then the next screen's
# colour at WX WY; a click that lands while a popup still slides in is
# dropped by the game, so a click that brings nothing within 8 seconds is
# given again (three times at most).
tap() {
    local try
    for try in 1 2 3; do
        click "$1" "$2"
        local deadline=$(( SECONDS + 8 ))
        while :; do
            grab
            near "$(pixel "$3" "$4")" "$5" && return 0
            [ $SECONDS -lt $deadline ] || break
            sleep 0.1
        done
    done
    wait_for "$3" "$4" "$5" "${6:-10}"
}

# ---- the game ----
play() {  # play SAVE_DIR [environment...]: the game in the window on that folder
    last_play=("$@")
    local save=$1
    shift
    (cd "$work" && exec env -u HARBORFELL_GUIDED_START "$@" HARBORFELL_SETTINGS="${settings:-$src/tests/settings.ini}" \
        SDL_AUDIODRIVER=dummy "$game" --seed 7 --data-dir "$save") > "$work/$session.log" 2>&1 &
    game_pid=$!
}
stop() {  # the window closed the normal way (SIGTERM): the game saves and quits
    kill "$game_pid"
    local _
    for _ in $(seq 150); do kill -0 "$game_pid" 2> /dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2> /dev/null && fail "the game did not quit"
    wait "$game_pid" || fail "the game quit with $?: $(tail -n 3 "$work/$session.log")"
    game_pid=
}
# From the splash to the island: the intro's skip, then the title's play.
title() {
    # A start while the other tests fill every core takes longer than alone.
    local deadline=$(( SECONDS + 120 )) black_since=$SECONDS started_again=
    while :; do
        grab
        if near "$(pixel 500 470)" "$green_play"; then click 640 450; return; fi
        if near "$(pixel 560 470)" "$blue_skip"; then click 640 480; sleep 0.5; fi
        # Rarely, on a full machine, the window stays black although the game
        # runs on: said, with where the game is, and the game started once more.
        [ "$(pixel 500 470)" = "0 0 0" ] || black_since=$SECONDS
        if [ -z "$started_again" ] && [ $(( SECONDS - black_since )) -ge 45 ]; then
            echo "window session, $session: the window stayed black for 45 s; the game is started again"
            window_state
            game_state
            kill "$game_pid" 2> /dev/null
            local _
            for _ in $(seq 100); do kill -0 "$game_pid" 2> /dev/null || break; sleep 0.1; done
            kill -9 "$game_pid" 2> /dev/null
            wait "$game_pid" 2> /dev/null
            play "${last_play[@]}"
            started_again=1 black_since=$SECONDS deadline=$(( SECONDS + 120 ))
        fi
        [ $SECONDS -lt $deadline ] || fail "the title's play did not come (at 500,470 $(pixel 500 470), at 560,470 $(pixel 560 470))"
        sleep 0.2
    done
}

# past_announcements [COMMAND...]: past the start announcements, until the
# HUD's Friends button has shown for three looks in a row; while it is
# hidden the command runs (by default a click beside the welcome, or on the
# weekly challenges' Play now).
past_announcements() {
    local deadline=$(( SECONDS + 90 )) clear=0
    while [ $clear -lt 3 ]; do
        [ $SECONDS -lt $deadline ] || fail "the start announcements stay"
        grab
        if near "$(pixel 1000 645)" "93 171 243"; then
            clear=$(( clear + 1 ))
            sleep 1
        else
            clear=0
            if [ $# -gt 0 ]; then "$@"; else click 640 563; fi
            sleep 1.5
        fi
    done
}

# Colours the steps wait for.
green_play="88 181 55"
blue_hud="93 171 243"          # the HUD's round blue buttons (Friends)
blue_skip="93 171 243"
green_button="80 176 51"       # the kit's green buttons: continue, prices, OK, collect, start
white_hand="255 255 255"       # the lesson's pointing hand
blue_cuff="62 143 214"         # its cuff
blue_collect="120 187 247"     # the chest overview's collect
red_close="244 121 111"        # a popup's close button
purple_ribbon="199 158 242"    # a key deal's "bought"
gold_spin="247 189 61"         # the wheel's spin for gold
white_text="255 255 255"
gold_card="253 231 149"        # a chest reward's card

# make_fixture FOLDER TEST_FILTER: the fixture program's save for the
# session, copied into FOLDER (it reads HF_WINDOW_FIXTURE).
make_fixture() {
    mkdir -p "$1"
    HF_WINDOW_FIXTURE="$1" HF_SOURCE_DIR="$src" "$fixtures" --gtest_filter="$2" > "$work/fixture.log" 2>&1 ||
        fail "the fixture was not made: $(grep -m 3 -i 'fail' "$work/fixture.log")"
}
# check_save FOLDER TEST_FILTER: the fixture program's check of what the
# session saved in FOLDER (it reads HF_WINDOW_SAVE).
check_save() {
    HF_WINDOW_SAVE="$1" HF_SOURCE_DIR="$src" "$fixtures" --gtest_filter="$2" > "$work/check.log" 2>&1 ||
        { grep -B2 -A6 "Failure" "$work/check.log" | head -n 40; fail "the save does not hold what was played"; }
    grep -q "\[  PASSED  \] 1 test" "$work/check.log" || fail "the save was not checked"
}
