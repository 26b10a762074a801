#!/bin/bash
# Plays the live-ops events' lessons in the game's real window by mouse
# (docs/window-session.md), on the fixture save of
# game_window_session_fixture_test's WindowEventsFixture: a player at level
# 15 who first asked the live-ops stand-in two days ago, so its presents
# event runs, with two bakeries, five cottages, two tickets and five presents.
# The game runs with the session's own settings: tests/settings.ini with
# the game's loopback live-ops stand-in on (it starts on a free port of its
# own) and its content packages served. In the lessons' order: the
# announcements closed; the presents conversion (the intro, the hand on a
# bakery, the present button under the hand clicked, the outro once the
# popup closed);
# the presents popup (the hand on the HUD button, on the bar, on the
# countdown); the currency conversion (the hand on the bakery, its popup's
# text); the expansion (four texts, the hand on the buy sign, on the gold
# button, the well-done); the weekly walk (the hand on the event button,
# the greeting, the week's reward, the tasks, their skip, their progress,
# the thanks). Then the save is checked.
# Usage: window-events-session.sh GAME FIXTURE_MAKER OUT_DIR
# Exit 0: played and checked; 77: the X tools are missing; anything else:
# the step that failed, with its screen in OUT_DIR/failed-events.png.
set -u
game=$(realpath "$1")
fixtures=$(realpath "$2")
out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/docs/window-harness.sh"

# The session's own settings: the stand-in on, its packages served.
settings="$work/events-settings.ini"
sed -e 's/^liveops.standin = .*/liveops.standin = on/' -e 's/^content.local_packages = .*/content.local_packages = true/' \
    "$src/tests/settings.ini" > "$settings"

dark_red="207 30 22"           # an announcement's close
snow_hat="63 134 208"          # the presents advisor's hat
jane_hair="184 101 47"         # the chosen advisor, Jane
green_thanks="93 189 58"       # the weekly walk's buttons

# next X Y: a click on the continue at X Y, then the bubble's new text.
next() {
    local x=$(( $1 - 360 )) y=$(( $2 - 150 )) before
    settle "$x" "$y" 440 110
    before=$(region "$x" "$y" 440 110)
    click "$1" "$2"
    wait_change "$x" "$y" 440 110 "$before"
}

session=events
make_fixture "$work/events" 'WindowEventsFixture.APlayer*'
play "$work/events" HARBORFELL_GUIDED_START=off
title

# -- what greets the player two days on, closed one by one --
deadline=$(( SECONDS + 90 ))
while :; do
    grab
    near "$(pixel 850 630)" "$green_button" && near "$(pixel 1130 460)" "$snow_hat" && break
    if near "$(pixel 1048 150)" "$red_close"; then click 1075 163; sleep 1      # the daily reward
    elif near "$(pixel 890 70)" "$dark_red"; then click 902 78; sleep 1          # an event's announcement
    elif near "$(pixel 890 200)" "$dark_red"; then click 902 207; sleep 1        # the welcome
    fi
    [ $SECONDS -lt $deadline ] || fail "the presents advisor did not come (it shows $(pixel 850 630))"
    sleep 0.2
done

# -- the presents conversion --
picture events-conversion-intro
tap 925 620 640 300 "$white_hand"          # the hand on the bakery, the camera held there
picture events-conversion-bakery
tap 640 345 350 410 "$white_hand"          # its popup; the hand on the present button
settle 560 440 500 210
picture events-conversion-button
click 350 488                              # the five snow gifts traded; the outro waits for the popup to close
wait_off 850 630 "$green_button"
picture events-conversion-trading
tap 985 124 850 630 "$green_button"        # closed: the outro
picture events-conversion-outro

# -- the presents popup --
tap 925 620 168 460 "$white_hand"          # the hand on the HUD's presents button
picture events-presents-button
tap 168 520 640 340 "$white_hand"          # the popup; the hand on the bar
settle 560 440 500 210
picture events-presents-bar
tap 925 620 640 110 "$white_hand"          # the hand on the countdown
picture events-presents-countdown
click 925 620                              # the lesson ends, the popup stays
wait_off 850 630 "$green_button"
picture events-presents-done

# -- the currency conversion (level 15) --
tap 1055 113 1130 470 "$jane_hair"         # closed: Jane, conversions unlocked
picture events-currency-intro
tap 925 620 640 300 "$white_hand"          # the hand on the bakery
tap 640 345 985 110 "$red_close"           # its popup, the conversions explained
wait_for 850 630 "$green_button"
picture events-currency-popup
click 925 620                              # continue: the lesson ends
wait_off 850 630 "$green_button"

# -- the expansion --
tap 985 124 850 630 "$green_button"        # the popup closed: the expansion's first text
picture events-expansion-intro
for _ in 1 2 3; do next 925 620; done
tap 925 620 640 300 "$white_hand"          # the gold gifted; the hand on the buy sign
picture events-expansion-sign
tap 640 330 765 350 "$white_hand"          # the new land's popup: the hand on the gold price
picture events-expansion-buy
tap 765 420 850 630 "$green_button"        # bought: well done
picture events-expansion-done

# -- the weekly walk --
tap 925 620 64 460 "$white_hand"           # the hand on the weekly challenges' button
picture events-weekly-button
tap 64 520 853 672 "$green_thanks"         # the greeting, "Thanks, Jane!" (its face left of the label)
picture events-weekly
next 945 672                               # the week's reward
tap 945 672 853 262 "$green_thanks"        # the tasks, the advisor above
picture events-weekly-tasks
next 945 262                               # their skip button
tap 945 262 853 672 "$green_thanks"        # their progress, the advisor below again
picture events-weekly-progress
next 945 672                               # the thanks at the end
click 945 672
wait_off 853 672 "$green_thanks"
picture events-weekly-done
click 1075 53                              # the challenges closed
sleep 1
stop

# ---- what the session saved ----
check_save "$work/events" 'WindowEventsFixture.TheEventsSession*'
echo "window events session: played, $(ls "$out"/events-*.png | wc -l) pictures in $out"
