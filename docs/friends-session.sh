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
game=$1
server=$2
prepare=$3
src=$4
seed=65
work=$(mktemp -d)
# Nothing of the runs reaches the real home folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME" "$work/shots"
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    [ -n "${KEEP_SESSION:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
. "$src/tests/server/free_port.sh"
. "$src/tests/server/local_service.sh"
service_settings "$work" "$src"
HF_FRIENDS_SESSION_DIR="$work" HF_FRIENDS_SEED=$seed "$prepare" --gtest_filter='*TwoAccounts*' > "$work/prepare.log" 2>&1 ||
    { echo "preparing failed"; cat "$work/prepare.log"; exit 1; }
"$server" --settings "$src/data/server.ini" --port "$port" --database "$work/server.db" --seed $seed serve \
    > "$work/server.log" 2>&1 &
server_pid=$!
wait_for_service || { echo "the service did not start"; cat "$work/server.log"; exit 1; }
play() {  # play PLAYER SCRIPT
    (cd "$work/shots" && HARBORFELL_GUIDED_START=off HARBORFELL_SETTINGS="$work/settings.ini" timeout 600 "$game" \
        --headless --step-ms 100 --input-script "$src/docs/$2" --data-dir "$work/$1") > "$work/${2%.txt}.log" 2>&1 ||
        { echo "$2 failed"; tail -20 "$work/${2%.txt}.log"; exit 1; }
}
play A friends-a1.txt
play B friends-b1.txt
# Anna's second run in Arabic.
HF_FRIENDS_SESSION_DIR="$work" HF_FRIENDS_PLAYER=A HF_FRIENDS_LANGUAGE=Arabic "$prepare" --gtest_filter='*Language*' \
    >> "$work/prepare.log" 2>&1 || { echo "switching the language failed"; exit 1; }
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
