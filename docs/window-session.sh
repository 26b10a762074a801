#!/bin/bash
# Plays the game in its real window by mouse (docs/window-session.md): an X
# server without a screen (Xvfb, 1280 x 720), the game without --headless on
# a fresh folder of its own, and xdotool's mouse moves, clicks, drags and
# wheel turns. Before each click the script waits, up to a time-out, for the
# next screen: a colour at a known place in the X server's dump (xwd, then
# netpbm). Two sessions:
#   start     a new player's guided start: the advisor, the first texts, the
#             shop by click and the first cottage placed, the road lesson;
#   features  the fixture save of game_window_session_fixture_test (a player
#             at level four with keys, a fishing rod and tokens): the wheel's
#             lesson, spin and collect; the free wooden chest from the shop's
#             Chests tab to its overview, Double (no video: its notice) and
#             collect, the paid chest's lesson
#             and the silver chest bought with keys; the warehouse lesson;
#             the key deals with one bought; a pan by drag and a zoom by the
#             wheel; the shop's homes scrolled by the wheel; the fishing quest
#             started, the fishing lesson's spot clicked and the 15-second
#             game played by clicks.
# Usage: window-session.sh GAME FIXTURE_MAKER OUT_DIR
#   GAME           the harborfell executable
#   FIXTURE_MAKER  the game_window_session_fixture_test program (it makes the
#                  features session's save, then checks what the session saved)
#   OUT_DIR        where the pictures go (docs/window/ keeps a set)
# Exit 0: both sessions played and the save checked; 77: the X tools are
# missing; anything else: the step that failed is printed, with its screen in
# OUT_DIR/failed-*.png. KEEP_SESSION=1 keeps the working folder.
set -u
game=$(realpath "$1")
fixtures=$(realpath "$2")
out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/docs/window-harness.sh"

# ======== a new player's guided start ========
session=start
play "$work/start"
title
wait_for 400 520 "$green_button" 60        # the advisor choice
picture start-advisor
tap 470 505 850 630 "$green_button"        # Jane; her welcome, with continue
picture start-welcome
for _ in 1 2 3; do
    settle 560 440 500 210
    before=$(region 580 470 440 110)
    click 890 622                          # continue
    wait_change 580 470 440 110 "$before"
done
wait_for 90 600 "$white_hand"              # the hand on the shop button
picture start-shop-pointer
tap 90 662 350 140 "$white_hand"           # the shop opens on Gold, the hand on its homes tab
tap 350 196 350 574 "$green_button"        # the homes tab, the first cottage's price
picture start-build-pointer
tap 400 574 700 575 "$green_button"        # the cottage's popup: for cash
tap 732 552 470 600 "$green_button"        # its preview by the airship: OK
picture start-preview
tap 500 624 253 590 "$white_hand"          # built; the hand on the roads button
picture start-road-pointer
stop

# ======== the features, on the fixture save ========
session=features
make_fixture "$work/features" 'WindowSessionFixture.APlayer*'
play "$work/features" HARBORFELL_GUIDED_START=off
title

# -- the wheel of fortune and its lesson --
wait_for 1083 490 "$white_hand" 60         # level four: the hand on the HUD's wheel
picture tutorial-spinner
tap 1083 562 850 630 "$green_button"       # the lesson's explanation over the wheel
picture wheel-lesson
tap 925 620 930 178 "$blue_cuff"           # continue: three spins' worth of tokens; the hand on the token spin
picture wheel
grab; before=$(region 240 130 440 480)
click 930 260
wait_change 240 130 440 480 "$before"      # the wheel turns
picture wheel-spinning
# Where it lands is not fixed: the draws are shared with every frame's
# animations, and a real-time game runs as many frames as the machine gives.
wait_for 850 313 "$green_button" 20        # landed: collect, or OK on "too bad"
picture wheel-won
tap 930 313 850 399 "$gold_spin"           # the spins back, the winnings strip with what was won
picture wheel-collected
click 1125 44                              # closed: the lesson ends

# -- the free wooden chest --
wait_for 90 600 "$white_hand"              # the free chest's lesson: the shop
tap 90 660 188 140 "$white_hand"           # the hand on the Chests tab
tap 188 196 370 340 "$white_hand"          # on the free chest, "open now"
picture chest-tab
tap 370 424 640 420 "121 97 24"            # on its stage, "tap to open"
picture chest-closed
tap 640 450 960 250 "$gold_card"           # the lid open, the first reward's card
picture chest-open
for _ in $(seq 12); do                     # one reward a click, then the overview
    grab
    near "$(pixel 720 545)" "$blue_collect" && break
    click 640 450
    sleep 0.6
done
wait_for 720 545 "$blue_collect"
picture chest-overview
tap 490 564 600 440 "$green_button"        # double: no video ad in this build, "please wait" with OK
picture chest-double-no-video
tap 640 425 720 545 "$blue_collect"        # OK: back on the overview, nothing doubled, Double still offered
click 790 564                              # collect: the rewards fly to the bars
wait_off 720 545 "$blue_collect"
picture chest-collected

# -- the paid chest's lesson and the silver chest bought with keys --
wait_for 90 600 "$white_hand" 30           # enough keys: the shop again, on the Chests tab shown last
tap 90 660 542 610 "$green_button"         # "tap a chest to open it with your keys"
picture chest-paid-lesson
tap 542 621 550 440 "126 192 250"          # the silver chest's contents button, lit
tap 550 452 400 590 "$green_button"        # its odds, 20 silver keys or money
picture chest-contents
tap 490 570 570 640 "$white_text"          # bought: the chest on its stage; "tap to open"
settle 500 330 280 240
for _ in $(seq 16); do                     # opened: one reward a click
    grab
    near "$(pixel 560 560)" "$green_button" && break
    if near "$(pixel 640 645)" "$green_button"; then click 640 645; sleep 1; continue; fi  # a landmark's continue
    click 640 450
    sleep 0.6
done
wait_for 560 560 "$green_button"
picture chest-silver-overview
click 640 565

# -- the warehouse's lesson, the key deals --
wait_for 1188 600 "$white_hand" 30         # the bought building waits in the warehouse
picture tutorial-warehouse
tap 1188 660 985 110 "$red_close"         
click 985 124
wait_off 985 110 "$red_close"
sleep 1                                    # the lesson's last fade
tap 1208 298 560 610 "$green_button"       # the HUD's key deals; four cards, the timer, refresh for 1 gold
picture key-deals
tap 286 489 286 300 "$purple_ribbon"       # the first deal
picture key-deals-bought
click 1125 75
wait_off 560 610 "$green_button"

# -- the island by mouse: a pan by drag, a zoom by the wheel --
grab; before=$(region 400 300 480 120)
drag 800 330 600 400
wait_change 400 300 480 120 "$before"
picture island-panned
grab; before=$(region 400 300 480 120)
wheel 640 360 3
wait_change 400 300 480 120 "$before"
sleep 1                                    # the zoom's gesture settles
picture island-zoomed

# -- the shop's homes scrolled by the wheel --
tap 90 660 495 195 "127 105 74" 10         # the shop's tabs
click 350 195                              # homes
sleep 1
grab; before=$(region 290 230 700 390)
wheel 640 420 -4
wait_change 290 230 700 390 "$before"
sleep 1
picture shop-scrolled
click 1005 128
wait_off 495 195 "127 105 74"

# -- fishing: the quest, the lesson's spot, the 15-second game --
tap 272 520 760 490 "$green_button"        # the HUD's fishing button; the fishing quest: start for one rod
picture fishing-quest
tap 820 470 640 310 "$white_hand"          # the lesson: the camera on a spot, the hand above its icon
picture tutorial-fishing
tap 640 395 600 590 "$green_button"        # the game's popup: start
click 640 560
sleep 0.3
picture fishing-countdown
wait_for 640 490 "43 58 103" 10            # the reel: each press catches where the marker is
for i in $(seq 20); do
    click 640 490
    [ "$i" -eq 6 ] && picture fishing-playing
    sleep 0.6
done
wait_for 560 580 "$green_button" 30        # time's up; the fish counted; continue
picture fishing-end
click 640 560
wait_off 560 580 "$green_button"
stop

# ---- what the features session saved ----
check_save "$work/features" 'WindowSessionFixture.TheWindowSession*'
echo "window session: both sessions played, $(ls "$out"/*.png | wc -l) pictures in $out"
