#!/bin/bash
# The friends flow in the game's real window, by mouse and keyboard
# (docs/window-session.md tells how the window is played): the friends
# session's fresh seeded service on a free port and its two prepared players
# (A: Harbour Anna, B: Bert of the Bay, in German), each with the session's
# own settings and folders. Bert plays in the window: the HUD's Friends
# button on his own page, where he picks an avatar in the chooser and types
# his age on the about-you numpad; the Add friends tab, Anna's code typed
# into the field and sent with Return, the "request sent" popup's OK, the
# Friends tab. While his window stays open Anna plays headless
# (friends-window-a.txt, in Arabic): her first sync uploads her islands and
# she accepts; the service pushes the accept to Bert, whose row turns into a
# friend's. Her gift comes to his open window; he collects it and sends
# her one. He visits her from the row, likes her island and goes home
# (his world map). Then the service's database must hold the two players as
# friends, his avatar, both gifts (his to her waiting, hers collected) and
# one like.
# Usage: friends-window-session.sh HARBORFELL SERVER PREPARE SOURCE_DIR OUT_DIR
# Exit 0: played and checked; 77: the X tools are missing; anything else:
# the step that failed, with its screen in OUT_DIR/failed-friends.png.
# KEEP_SESSION=1 keeps the session folder.
set -u
out=$5
src=$4
# The X tools are checked by window-harness.sh; the database is read here.
command -v sqlite3 > /dev/null || { echo "friends window session: sqlite3 is missing (scripts/install-deps.sh)"; exit 77; }
. "$src/docs/window-service.sh"
switch_language A Arabic

session=friends
grey_button="205 202 194"     # a button that cannot be pressed yet
blue_visit="61 142 221"       # a friend row's visit button
red_like="220 78 68"          # the visiting HUD's like button
anna_code=TXF8UCNB            # the seed's first code (docs/friends-b1.txt)
red_chooser="222 75 60"       # the avatar chooser's close button
grey_cooldown="150 150 150"   # a sent gift's countdown
gold_collect="247 192 67"     # a gift to collect

play "$work/B" HARBORFELL_GUIDED_START=off
title
past_announcements
tap 1042 662 300 100 "42 122 209"          # Friends: the popup on Bert's own page
settle 230 50 820 590
# His avatar: the chooser from the page, the sixth picture of the first row.
tap 420 428 955 114 "$red_chooser"         # Avatar: the chooser over the page
settle 330 190 620 410
before=$(region 330 190 620 100)
click 900 240
wait_change 330 190 620 100 "$before"      # its tick moves to the picture picked
sleep 0.5
picture friends-window-avatar
click 976 114                              # close the chooser
wait_off 955 114 "$red_chooser"
# His age on the about-you numpad: 4, 2 and OK.
tap 850 433 480 585 "$green_button"        # Change age: the numpad
settle 540 250 200 280
click 574 356
click 640 290
sleep 0.5
picture friends-window-age
click 560 600
wait_off 480 585 "$green_button"
settle 330 240 620 240
picture friends-window-you                 # the page: his picture and age 42
tap 796 163 720 285 "$grey_button"         # Add friends: the empty field, Invite greyed
click 510 300                              # the code field
xdotool sleep 0.3 type --delay 120 "$anna_code"
wait_for 720 285 "$green_button"           # a code: Invite can be pressed
picture friends-window-add
xdotool key Return                         # Return sends the code
wait_for 545 430 "89 184 64" 30            # "request sent" and its OK
picture friends-window-sent
click 640 424
wait_off 545 430 "89 184 64"
tap 640 163 985 420 "220 78 68"            # the Friends tab: Bert's request, to withdraw

# Anna, headless, while the window stays open.
headless_play A friends-window-a.txt &
anna_pid=$!
# wait_while_anna_plays X Y "R G B": until the colour shows there, or fails
# at once when Anna's run has ended without bringing it.
wait_while_anna_plays() {
    local deadline=$(( SECONDS + 600 ))
    while :; do
        grab
        near "$(pixel "$1" "$2")" "$3" && return 0
        if ! kill -0 "$anna_pid" 2> /dev/null; then
            sleep 3
            grab
            near "$(pixel "$1" "$2")" "$3" && return 0
            fail "Anna's run ended and no ($3) at $1,$2: $(tail -n 5 "$work/friends-window-a.log")"
        fi
        [ $SECONDS -lt $deadline ] || fail "no ($3) at $1,$2 (it shows $(pixel "$1" "$2"))"
        sleep 0.2
    done
}
wait_while_anna_plays 985 420 "$blue_visit"   # the pushed accept: Anna is a friend, to visit
picture friends-window-friend
wait_while_anna_plays 840 425 "$gold_collect" # her gift comes to the open window
picture friends-window-gift
click 910 407                              # collect
wait_for 985 420 "$blue_visit" 30          # the row is a friend's to visit again
sleep 1
picture friends-window-collected           # the plings, the cash counting up
tap 790 407 730 425 "$grey_cooldown"       # his gift to her: the button turns to its countdown
sleep 1
picture friends-window-gift-sent
wait "$anna_pid" || fail "Anna's run failed: $(tail -n 5 "$work/friends-window-a.log")"
tap 985 420 270 680 "$red_like" 30         # visit: Anna's map, the like button
settle 120 15 250 40 30                    # her name bar, still once the visit has faded in (the clouds drift; slow on a full machine)
picture friends-window-visit
before=$(region 308 612 40 24)             # the like count
click 262 662                              # like
wait_change 308 612 40 24 "$before"
sleep 1
picture friends-window-liked
tap 90 662 190 150 "252 230 156" 30        # home: his own map, with his gold bar
stop

# ---- what the service kept ----
friends=$(sqlite3 "$work/server.db-backend" "SELECT COUNT(*) FROM friend_links WHERE status = 'Accepted'" 2>&1)
[ "$friends" = 2 ] || fail "friendships both ways: $friends, not 2 ($(sqlite3 "$work/server.db-backend" 'SELECT * FROM friend_links' 2>&1))"
likes=$(sqlite3 "$work/server.db-backend" 'SELECT COUNT(*) FROM island_likes' 2>&1)
[ "$likes" = 1 ] || fail "likes counted: $likes, not 1"
avatar=$(sqlite3 "$work/server.db-backend" "SELECT avatar FROM game_users WHERE display_name = 'Bert of the Bay'" 2>&1)
[ -n "$avatar" ] || fail "Bert's avatar was not kept"
gifts=$(sqlite3 "$work/server.db-backend" "SELECT u.display_name || ':' || g.collected FROM friend_gifts g JOIN game_users u ON u.id = g.sender ORDER BY u.display_name" 2>&1)
[ "$gifts" = "$(printf 'Bert of the Bay:0\nHarbour Anna:1')" ] || fail "the gifts: $gifts"
echo "friends window session: played, friends both ways, Bert's avatar $avatar, both gifts, one like; $(ls "$out"/friends-window-*.png | wc -l) pictures in $out"
