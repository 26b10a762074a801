#!/bin/bash
# The start's two offers in the game's real window by mouse
# (docs/window-session.md), as docs/offers-session.txt's test plays them
# headless, each on a save of that test's fixture cases made on the wall
# clock. The flying start: a save made a moment after the guided start's
# last lesson, its deal still waiting its seconds; the window's game waits
# them again, the HUD's flying start button comes, opens the deal (1.99,
# worth more than 9.99, the hour's countdown) and its close goes back to
# the island. The VIP trial: a player who first started ten and a half days
# ago, so the live-ops stand-in's schedule runs its VIP trial; its
# invitation comes at the start and its claim starts the trial. VIP is
# switched on by docs/store-vip-remote-config.txt. After each game the
# fixture program checks what the session saved.
# Usage: offers-start-window-session.sh GAME FIXTURES OUT_DIR
#   GAME      the harborfell executable
#   FIXTURES  the shop_offers_session_test program
#   OUT_DIR   where the pictures go
# Exit 0: played; 77: the X tools are missing; anything else: the step that
# failed, with its screen in OUT_DIR/failed-<half>.png.
set -u
game=$(realpath "$1")
fixtures=$(realpath "$2")
out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
. "$src/docs/window-harness.sh"
# The remote configuration that switches VIP on; the analytics go to a file
# in the save folder (the save check finds the deal's present_offer there).
remote_config_settings "$src/docs/store-vip-remote-config.txt"

red_fin="224 72 62"            # the HUD's flying start button: its rocket's fin
blue_title="77 157 234"        # the deal's blue title
cream_page="250 240 214"       # the trial invitation's page
navy_price="27 42 78"          # its prices' text

# ---- the flying start ----
session=flying-start
make_fixture "$work/flying-start" 'OffersSessionTest.TheFlyingStartWindowFixtureJustAfterTheInitialTutorial'
play "$work/flying-start"
title
past_announcements
# The deal's button beside VIP, once its seconds have passed.
wait_for 960 300 "$red_fin" 40
tap 967 290 400 150 "$blue_title"            # the deal
wait_for 540 537 "$green_button"             # its price
settle 340 100 610 500
picture offers-window-flying-start
tap 925 143 1000 645 "$blue_hud"             # closed: the island
stop
check_save "$work/flying-start" 'OffersSessionTest.TheFlyingStartWindowSessionsSaveHoldsTheDealSeen'

# ---- the VIP trial ----
session=vip-trial
make_fixture "$work/vip-trial" 'OffersSessionTest.TheVIPTrialWindowFixtureTenAndAHalfDaysOn'
# The live-ops stand-in on, its announcements' packages served.
sed -i -e 's/^liveops.standin = .*/liveops.standin = on/' \
    -e 's/^content.local_packages = .*/content.local_packages = true/' "$settings"
play "$work/vip-trial"
title
# The invitation comes first at the start: its page, its claim and the
# monthly subscription's price (the "$" of "$ 6.99 a month"), which shows
# once the store is set.
wait_for 300 100 "$cream_page" 60
wait_for 500 590 "$green_button"
wait_for 708 396 "$navy_price"
# It opens while the island's loading still fades out (a darker screen and
# its spinner over the page for a moment): the picture is a settled screen
# on which the page, its claim and the price show as they are.
deadline=$(( SECONDS + 20 ))
while :; do
    settle 260 70 760 580
    near "$(pixel 300 100)" "$cream_page" && near "$(pixel 500 590)" "$green_button" &&
        near "$(pixel 708 396)" "$navy_price" && break
    [ $SECONDS -lt $deadline ] || fail "the invitation does not stay in full view"
done
pnmtopng < "$work/screen.ppm" > "$out/offers-window-vip-trial.png"
tap 640 573 1000 645 "$blue_hud"             # claimed: the island, the VIP button counting the trial
stop
check_save "$work/vip-trial" 'OffersSessionTest.TheVIPTrialWindowSessionsSaveHoldsTheTrialClaimed'
