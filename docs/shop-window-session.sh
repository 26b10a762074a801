#!/bin/bash
# The shop's newer paths in the game's real window by mouse
# (docs/window-session.md), on a new city whose tutorials are done (an empty
# save folder, HARBORFELL_GUIDED_START=off), as docs/shop-session.txt plays
# them headless: the Gold tab's double slot of the two cheapest packs and the
# thirty days' card; its question mark, the buy popup, bought on the store's
# payment sheet and thanked for. The operators' remote configuration (a
# file the settings name) turns the shop to look B, which shows from the
# next start: the game is started again, the shop opens on look B's Gold
# tab, then the Chests tab's paid chests with their real-money prices, the
# silver chest's price bought on the payment sheet: the chest's stage.
# Then a city of shop_store_window_save_test's fixture, which bought the
# thirty days yesterday and holds 25 silver keys: the calendar opens by
# itself, today's cell is tapped, the calendar closes a second later and
# the gold lands (the save checked: the day's 15 gold, no more); started
# again, the Chests tab's silver chest for 20 keys, confirmed, opens on its
# stage (the save checked: the keys spent).
# Usage: shop-window-session.sh GAME FIXTURE_MAKER OUT_DIR
#   GAME           the harborfell executable
#   FIXTURE_MAKER  the shop_store_window_save_test program
#   OUT_DIR        where the pictures go (docs/shop/ keeps a set)
# Exit 0: played and checked; 77: the X tools are missing; anything else:
# the step that failed, with its screen in OUT_DIR/failed-shop.png.
set -u
game=$(realpath "$1")
fixtures=$(realpath "$2")
out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
. "$src/docs/window-harness.sh"
# The remote configuration, written into the session's folder, turns look B on.
echo "property_featureFlags_useAlternativeShopPopup2Items = true" > "$work/remote-config.txt"
remote_config_settings "$work/remote-config.txt"
today_banner="123 148 26"      # the calendar's cell of today, its green banner
calendar_title="245 212 97"    # the calendar's golden title

session=shop
play "$work/shop" HARBORFELL_GUIDED_START=off
title
wait_for 90 680 "$green_button" 60         # the island, with the HUD's shop button
tap 90 660 381 603 "$green_button"         # the shop on its Gold tab: the double slot's lower price
settle 280 110 720 580
picture shop-window-gold
tap 953 243 640 555 "$green_button"        # the thirty days' question mark: its buy popup and price
settle 320 82 640 40
picture shop-window-temp-gold-buy
tap 640 555 760 520 "$green_button"        # the price: the payment sheet, Buy
settle 420 130 440 460
tap 760 520 600 438 "$green_button"        # paid: the thanks, with OK
settle 400 190 480 310
picture shop-window-temp-gold-thanks
click 640 438                              # OK: the lump of gold lands, the buy popup closes
wait_off 640 555 "$green_button" 15
settle 280 110 720 580
stop

# ======== the next start: the remote configuration's look B ========
play "$work/shop" HARBORFELL_GUIDED_START=off
title
wait_for 90 680 "$green_button" 60
tap 90 660 1005 105 "$red_close"           # the shop: its Gold tab in look B
settle 280 110 720 580
picture shop-window-gold-b
click 188 196                              # the Chests tab: the paid chests' prices
sleep 1
settle 280 110 520 580                     # (the platinum chest's sparkles twinkle on)
picture shop-window-chests
tap 550 536 760 520 "$green_button"        # the silver chest's price: the payment sheet, Buy
settle 420 130 440 460
picture shop-window-chest-payment
click 760 520                              # paid: the silver chest is the player's
sleep 3
picture shop-window-chest-bought
stop

# ======== a subscriber since yesterday: the calendar ========
make_fixture "$work/subscriber" 'ShopWindowFixture.ASubscriberSinceYesterday*'
play "$work/subscriber" HARBORFELL_GUIDED_START=off
title
# Today's cell: the month's days stand seven to a row from its first.
day=$(date +%-d)
cell_x=$(( 463 + 59 * ((day - 1) % 7) )) cell_y=$(( 300 + 57 * ((day - 1) / 7) ))
wait_for $(( cell_x - 22 )) $(( cell_y + 15 )) "$today_banner" 60   # the calendar by itself, today's banner
settle 350 80 580 190                      # (its window in place; today's cell swells on)
picture shop-window-calendar
grab; before=$(region 70 140 160 44)       # the gold bar's number
click "$cell_x" "$cell_y"                  # today's gold collected
wait_off 640 100 "$calendar_title" 10      # the calendar closes a second later
wait_change 70 140 160 44 "$before" 15     # and the gold lands on its bar
settle 70 140 160 44
picture shop-window-calendar-collected
stop
check_save "$work/subscriber" 'ShopWindowFixture.TheCalendarsGoldWasCollectedByMouse'

# ======== started again: a silver chest for keys ========
play "$work/subscriber" HARBORFELL_GUIDED_START=off
title
wait_for 90 680 "$green_button" 60
tap 90 660 1005 105 "$red_close"           # the shop
settle 280 110 720 580
tap 188 196 548 489 "$green_button"        # the Chests tab: the silver chest's key price, green for 25 keys
settle 280 110 720 580
tap 548 489 528 505 "$green_button"        # the key price: its confirmation, "20" keys on the green button
settle 320 120 640 450
picture shop-window-chest-keys-confirm
tap 528 505 570 640 "$white_text"          # confirmed: the keys spent, the chest on its stage; "tap to open"
settle 500 330 280 240
tap 640 450 960 250 "$gold_card"           # the lid open, the first reward's card
picture shop-window-chest-keys-opened
stop
check_save "$work/subscriber" 'ShopWindowFixture.TheSilverChestWasBoughtForKeysByMouse'
