#!/bin/bash
# Buys gold in the game's real window by mouse (docs/window-session.md), on a
# new city whose tutorials are done (an empty save folder,
# HARBORFELL_GUIDED_START=off): the shop (it opens on its Gold tab), pack 2's
# price, Buy on the payment sheet the store's stand-in shows, OK on the
# thanks, and the gold bar counting up as the gold lands. Then
# store_window_save_test checks the save: the pack granted, counted and
# confirmed once.
# Usage: store-window-session.sh GAME SAVE_CHECKER OUT_DIR
#   GAME          the harborfell executable
#   SAVE_CHECKER  the shop_store_window_save_test program
#   OUT_DIR       where the pictures go (docs/store/ keeps a set)
# Exit 0: played and checked; 77: the X tools are missing; anything else: the
# step that failed, with its screen in OUT_DIR/failed-store.png.
set -u
game=$(realpath "$1")
fixtures=$(realpath "$2")
out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/docs/window-harness.sh"

session=store
play "$work/store" HARBORFELL_GUIDED_START=off
title
wait_for 90 680 "$green_button" 60         # the island, with the HUD's shop button
tap 90 660 381 603 "$green_button"         # the shop on its Gold tab: pack 2 (550 gold), its price
settle 280 110 720 580
tap 381 603 760 520 "$green_button"        # the payment sheet over the purchase's loading popup: Buy
settle 420 130 440 460
picture store-window-payment-sheet
tap 760 520 600 412 "$green_button"        # paid: the thanks, with OK
settle 400 220 480 250
picture store-window-thanks
grab; before=$(region 770 25 80 30)       # the gold bar's number
click 640 412                              # OK: the gold flies to its bar
wait_change 770 25 80 30 "$before" 15
settle 770 25 80 30
picture store-window-gold-landed
stop
check_save "$work/store" 'StoreWindowSave.*'
