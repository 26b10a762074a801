#!/bin/bash
# The offers in the game's real window by mouse (docs/window-session.md), as
# docs/offers-session.txt plays them headless, on the wall-clock copy of its
# test's fixture (OffersSessionTest.TheWindowSessionsFixtureOnTheWallClock):
# a player at level 9 one bakery collect short of level 10 (its profit due
# ten seconds after the fixture's save, so it waits when the session comes
# to it), five cranes busy
# on five long builds, 12 gold, a cash pack bought and the building offer at
# -50 %; VIP switched on by docs/store-vip-remote-config.txt. A sixth build
# finds no free crane (the hire popup); three closes start the crane offer,
# whose countdown beside the crane bar opens it (five seconds on here); the
# bakery's collect brings level 10 and, after the level-up popup, the
# one-time lighthouse offer, whose close asks first; the HUD's VIP button
# and the monthly subscription bought on the store's payment sheet: its
# celebration with the first silver chest, both silver chests opened and
# collected, and the VIP popup as a subscriber. The fixture program then
# checks what the session saved.
# Usage: offers-window-session.sh GAME FIXTURES OUT_DIR
#   GAME      the harborfell executable
#   FIXTURES  the shop_offers_session_test program
#   OUT_DIR   where the pictures go
# Exit 0: played; 77: the X tools are missing; anything else: the step that
# failed, with its screen in OUT_DIR/failed-offers.png.
set -u
game=$(realpath "$1")
fixtures=$(realpath "$2")
out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
# The crane offer comes five seconds after the third close here, not half a
# minute, through the same remote configuration's balancing override.
{ cat "$src/docs/store-vip-remote-config.txt"
  echo "property_craneOfferManager_offerDelaySeconds = 5"; } > "$work/remote-config.txt"
. "$src/docs/window-harness.sh"
# The remote configuration that switches VIP on, with the shorter delay.
remote_config_settings "$work/remote-config.txt"

# Colours of these popups (the island's grass is near the kit's green, so
# each popup is first known by its title): the hire and offer popups' blue
# title, the profit bubble's bank note, the countdown's frame beside the
# crane bar.
blue_title="77 157 234"
profit_note="188 213 167"
countdown_frame="178 216 240"
blue_level="50 136 225"        # the level-up popup's title
red_title="234 112 100"        # the one-time offer's title
blue_confirm="112 181 241"     # its "Are you sure?"
purple_vip="46 20 77"          # the VIP popup's backdrop
blue_sheet="57 142 227"        # the payment sheet's title
silver_chest="154 166 180"     # the celebration's silver chest
purple_button="155 99 225"     # a subscriber's My subscriptions
blue_collect="68 151 232"      # the collect popup's blue Collect

session=offers
make_fixture "$work/offers" 'OffersSessionTest.TheWindowSessionsFixtureOnTheWallClock'
play "$work/offers"
title
wait_for 320 440 "$green_button" 60          # the daily reward: today's collect
sleep 1
tap 280 447 600 492 "$blue_collect"          # collected: its reward's blue collect
click 600 480
# The live-ops news, when it comes, by its red close; the daily reward, if
# it still stands after its collect (seen on a full machine), by its own.
close_news() {
    if near "$(pixel 902 190)" "207 31 23"; then
        click 902 207
    elif near "$(pixel 640 140)" "99 174 241" && near "$(pixel 1075 150)" "$red_close"; then
        click 1075 163
    fi
}
past_announcements close_news

# ---- a sixth build: no free crane ----
tap 90 660 1005 105 "$red_close"             # the shop
tap 350 196 320 590 "$green_button"          # the Homes tab: the cottage's price
tap 400 574 760 540 "$green_button"          # its popup: bought for cash
tap 732 552 470 600 "$green_button"          # the preview by the airship, with OK
tap 500 624 400 150 "$blue_title"            # OK: the hire popup
settle 330 120 620 440
picture offers-window-crane-hire
# Three closes, each back to the preview and OK again: three refusals.
tap 945 163 470 600 "$green_button"
tap 500 624 400 150 "$blue_title"
settle 330 120 620 440
tap 945 163 470 600 "$green_button"
tap 500 624 400 150 "$blue_title"
settle 330 120 620 440
tap 945 163 470 600 "$green_button"          # the third: the offer starts five seconds on
tap 780 624 1000 645 "$blue_hud"             # the preview cancelled: the HUD
wait_for 300 217 "$countdown_frame" 60       # the countdown beside the crane bar
picture offers-window-crane-countdown
tap 335 217 420 150 "$blue_title"            # tapped: the crane offer
settle 370 110 540 470
picture offers-window-crane-offer
tap 905 143 1000 645 "$blue_hud"             # closed

# ---- the bakery's collect: level 10 and the one-time offer ----
wait_for 512 233 "$profit_note" 120          # the bakery's profit
tap 512 233 300 100 "$blue_level"            # collected: level 10's popup
wait_for 540 570 "$green_button"             # with its Continue
settle 250 60 780 560
tap 640 570 500 120 "$red_title"             # Continue: the one-time offer
wait_for 760 450 "$green_button"             # its price
settle 310 110 660 470
picture offers-window-one-time
tap 965 143 460 205 "$blue_confirm"          # close: it asks first
settle 400 190 480 300
picture offers-window-one-time-confirm
tap 528 440 1000 645 "$blue_hud"             # yes, let it go

# ---- VIP: the monthly subscription on the payment sheet ----
tap 1102 297 100 100 "$purple_vip"           # the HUD's VIP button: its still backdrop
wait_for 720 530 "$green_button"             # the monthly subscription's Subscribe
settle 270 40 740 620
picture offers-window-vip
tap 818 517 420 134 "$blue_sheet"            # Subscribe: the store's payment sheet
wait_for 700 520 "$green_button"             # its Buy
settle 370 90 540 500
tap 760 520 600 470 "$silver_chest"          # bought: the celebration's first silver chest
settle 440 150 660 520
picture offers-window-vip-chests
# Each silver chest: a click opens it, each next click shows its next
# reward (the last with Continue), until what it held shows with Collect.
# Each click waits for the chest's screen to change and come to rest (it
# stands still between clicks); a click the game did not take (nothing
# changed in five seconds) is given again.
open_chest() {
    local _ before
    for _ in $(seq 12); do
        settle 440 150 660 520
        near "$(pixel 565 562)" "$green_button" && break
        before=$(region 440 150 660 520)
        click 640 440
        local deadline=$(( SECONDS + 5 ))
        while [ "$(grab; region 440 150 660 520)" = "$before" ] && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    done
    near "$(pixel 565 562)" "$green_button" || fail "the silver chest's Collect did not come"
}
open_chest
tap 640 562 600 470 "$silver_chest"          # collected: the second silver chest
open_chest
click 640 562                                # collected
wait_for 1188 600 "$white_hand" 30           # the building a chest held waits in the warehouse
tap 1188 660 985 110 "$red_close"            # the warehouse, as its lesson points
click 985 124                                # closed
wait_off 985 110 "$red_close"
tap 1102 297 700 460 "$purple_button"        # the VIP popup once more: a subscriber's My subscriptions
settle 260 50 780 590
picture offers-window-vip-active
stop
check_save "$work/offers" 'OffersSessionTest.TheWindowSessionsSaveHoldsWhatWasPlayed'
