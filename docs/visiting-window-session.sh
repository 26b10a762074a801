#!/bin/bash
# A visit in the game's real window, by mouse (docs/window-session.md tells
# how the window is played), on the friends session's fresh seeded service
# and its two prepared players (A: Harbour Anna, B: Bert of the Bay, in
# English). Anna plays headless meanwhile (visiting-window-a.txt): she asks
# Bert to be her friend by his code and her first sync uploads her islands.
# Bert, in the window: Friends, the Friends tab, Anna's request accepted and
# its popup's OK; once Anna's islands are up, the visit from her row, her
# map, Island01's popup and Enter, the silver key over her harbour building
# clicked (the building bounces, the key rises as a pling and flies to the
# home button), the like, and home. Then the key must have been paid once
# (one "friend_island_visiting" earning in Bert's analytics) and the service
# must hold one like.
# Usage: visiting-window-session.sh HARBORFELL SERVER PREPARE SOURCE_DIR OUT_DIR
# Exit 0: played and checked; 77: the X tools or sqlite3 are missing;
# anything else: the step that failed, with its screen in
# OUT_DIR/failed-visiting.png. KEEP_SESSION=1 keeps the session folder.
set -u
out=$5
src=$4
command -v sqlite3 > /dev/null || { echo "visiting window session: sqlite3 is missing (scripts/install-deps.sh)"; exit 77; }
. "$src/docs/window-service.sh"
switch_language B English

session=visiting
green_accept="77 173 49"      # a request row's Accept
blue_visit="58 143 229"       # a friend row's Visit
green_island="124 192 79"     # Island01 on the visited map
green_enter="84 180 53"       # the island popup's Enter
grey_key="201 210 220"        # the silver key over a visited building
teal_roof="43 145 132"        # the harbour building's roof
red_like="220 78 68"          # the visiting HUD's like button

headless_play A visiting-window-a.txt &
anna_pid=$!
play "$work/B" HARBORFELL_GUIDED_START=off
title
past_announcements
tap 1042 662 300 100 "42 122 209"          # Friends: the popup on Bert's own page
settle 230 50 820 590
tap 640 163 850 420 "$green_accept" 60     # the Friends tab: Anna's request
click 810 407                              # accept
wait_for 580 440 "$green_button"           # "You and Harbour Anna are now friends."
click 640 424                              # OK
wait_for 965 425 "$blue_visit"             # her row, now a friend's, to visit
picture visiting-window-friend
wait "$anna_pid" || fail "Anna's run failed: $(tail -n 5 "$work/visiting-window-a.log")"
tap 965 425 270 680 "$red_like" 30         # visit: her map, with the visiting HUD
wait_for 610 445 "$green_island" 30        # Island01, her only island
settle 120 15 250 40 30                    # her name bar, still once the visit has faded in (slow on a full machine)
tap 610 445 740 440 "$green_enter"         # its popup: "This island belongs to Harbour Anna."
click 830 420                              # Enter
wait_for 1100 485 "$teal_roof" 30          # her island, past the clouds of its loading
wait_for 1100 450 "$grey_key"              # the key over her harbour building
settle 1050 420 120 120
picture visiting-window-island
# The key clicked until it goes (a click given again as with tap), and the
# screen as it goes: the building bounces and the key rises over it on its
# way home.
collected=
for _ in 1 2 3; do
    click 1098 452
    for _ in $(seq 20); do
        grab
        near "$(pixel 1100 450)" "$grey_key" || { collected=1; break; }
        sleep 0.1
    done
    [ -n "$collected" ] && break
done
[ -n "$collected" ] || fail "the key stays after three clicks"
pnmtopng < "$work/screen.ppm" > "$out/visiting-window-collect.png"
sleep 1.5                                  # the key's flight home
before=$(region 288 612 32 24)             # the like count
click 247 662                              # like
wait_change 288 612 32 24 "$before"
sleep 1
picture visiting-window-liked
tap 90 662 190 150 "252 230 156" 30        # home: his own map, with his gold bar
sleep 3                                    # the map fades in under the clouds, which drift
picture visiting-window-home
stop

# ---- what was paid and kept ----
paid=$(grep -c '"friend_island_visiting"' "$work/B/Analytics/analytics.jsonl" 2> /dev/null)
[ "${paid:-0}" = 1 ] || fail "the key was paid ${paid:-0} times, not once"
likes=$(sqlite3 "$work/server.db-backend" 'SELECT COUNT(*) FROM island_likes' 2>&1)
[ "$likes" = 1 ] || fail "likes counted: $likes, not 1"
echo "visiting window session: played, the key paid once, one like; $(ls "$out"/visiting-window-*.png | wc -l) pictures in $out"
