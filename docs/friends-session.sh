#!/bin/bash
# The friends session: a fresh backend service whose friend codes follow a
# seed, two players on it, each with an account signed in from its own data
# folder (A: Harbour Anna, B: Bert of the Bay, who plays in German), and four
# runs in turn:
#   friends-a1.txt  A's own page: signed in, avatar, age, friend code; the avatar chooser
#   friends-b1.txt  B types A's code in the add-friends tab and sends the request
#   friends-a2.txt  (in Arabic) A sees the request (the HUD badge), accepts it, sends a gift
#   friends-b2.txt  B finds the gift waiting, collects it, visits A and likes her islands
# The pictures land in the folder named by FRIENDS_PICTURES (docs/friends when
# run by hand), else in the session folder. The CTest FriendsSession runs it.
# Usage: friends-session.sh HARBORFELL SERVER PREPARE SOURCE_DIR
set -u
. "$4/docs/session-service.sh"
play A friends-a1.txt
play B friends-b1.txt
# Anna's second run in Arabic.
switch_language A Arabic
play A friends-a2.txt
play B friends-b2.txt
fail=0
for shot in friends-you friends-avatar friends-age friends-add friends-sent friends-request \
    friends-gift-sent friends-gift friends-collected friends-like friends-cash; do
    [ -s "$work/shots/$shot.png" ] || { echo "no $shot.png"; fail=1; }
done
if [ -n "${FRIENDS_PICTURES:-}" ]; then
    mkdir -p "$FRIENDS_PICTURES"
    cp "$work/shots/"*.png "$FRIENDS_PICTURES/"
fi
echo "session folder: $work"
exit $fail
