#!/bin/bash
# The visiting session: the friends session's fresh seeded service and two
# players (A: Harbour Anna, in Arabic; B: Bert of the Bay, in English, then
# German), four runs in turn:
#   friends-b1.txt   B sends Anna a friend request by her code
#   visiting-a.txt   A accepts it; her first sync uploads her islands and posts her score
#   visiting-b.txt   B opens the boards, visits Anna from her row, taps all her
#                    buildings for the key they carry, likes the island and goes home
#   visiting-b-german.txt  B's board in German (Anna's like on her row) and her map
# Then it checks that the key was paid once (one "friend_island_visiting"
# earning in B's analytics, though the building is tapped again) and the like
# counted (one row in the service's likes). The pictures land in the
# folder named by VISITING_PICTURES (docs/visiting when run by hand), else in
# the session folder. The CTest VisitingSession runs it.
# Usage: visiting-session.sh HARBORFELL SERVER PREPARE SOURCE_DIR
set -u
. "$4/docs/session-service.sh"
play B friends-b1.txt
switch_language A Arabic
play A visiting-a.txt
switch_language B English
play B visiting-b.txt
switch_language B German
play B visiting-b-german.txt
fail=0
for shot in session-around session-map session-island session-collect session-liked session-home \
    session-around-German session-map-German; do
    [ -s "$work/shots/$shot.png" ] || { echo "no $shot.png"; fail=1; }
done
paid=$(grep -c '"friend_island_visiting"' "$work/B/Analytics/analytics.jsonl" 2>/dev/null)
[ "${paid:-0}" = 1 ] || { echo "the key was paid ${paid:-0} times, not once"; fail=1; }
likes=$(sqlite3 "$work/server.db-backend" 'SELECT COUNT(*) FROM island_likes' 2>&1)
[ "$likes" = 1 ] || { echo "likes counted: $likes, not 1"; fail=1; }
if [ -n "${VISITING_PICTURES:-}" ]; then
    mkdir -p "$VISITING_PICTURES"
    cp "$work/shots/session-"*.png "$VISITING_PICTURES/"
fi
echo "session folder: $work"
exit $fail
