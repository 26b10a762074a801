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
# Usage: shop-window-session.sh GAME OUT_DIR
#   GAME     the harborfell executable
#   OUT_DIR  where the pictures go (docs/shop/ keeps a set)
# Exit 0: played; 77: the X tools are missing; anything else: the step that
# failed, with its screen in OUT_DIR/failed-shop.png.
set -u
game=$(realpath "$1")
out=$2
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
# The settings of the test programs, with the remote configuration's
# stand-in file behind the analytics app (written into the session's folder).
settings="$work/settings.ini"
sed -e "s|^remote_config.standin_file =.*|remote_config.standin_file = $work/remote-config.txt|" \
    -e "s|^analytics.service = .*|analytics.service = file|" "$src/tests/settings.ini" > "$settings"
echo "property_featureFlags_useAlternativeShopPopup2Items = true" > "$work/remote-config.txt"
. "$src/docs/window-harness.sh"

session=shop
play "$work/shop" HARBORFELL_GUIDED_START=off
title
wait_for 90 680 "$green_button" 60         # the island, with the HUD's shop button
tap 90 660 381 603 "$green_button"         # the shop on its Gold tab: the double slot's lower price
settle 280 110 720 580
picture shop-window-gold
tap 953 243 640 555 "$green_button"        # the thirty days' question mark: its buy popup and price
settle 320 80 640 520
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
