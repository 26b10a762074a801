#!/bin/bash
# The server-gifts demonstration played as docs/server-gifts-session.txt
# describes: a fresh server whose clock starts at 2020-09-15, run 1 makes
# the player user 1, the operator adds a gift, a push gift and the apology
# code, run 2 opens with a deep link and redeems the code, and every
# screenshot is written. The save starts empty: that is the tutorials-done
# state while the tutorials do not exist (the tutorial manager reports the
# initial tutorial finished and keeps no state of its own).
# Usage: server_gifts_session_test.sh HARBORFELL SERVER SOURCE_DIR
set -u
game=$1
server=$2
src=$3
work=$(mktemp -d)
# Nothing of the runs reaches the real home folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    [ -n "${KEEP_SESSION:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
db="$work/server.db"
. "$(dirname "$0")/local_service.sh"
start_service server.log --time 2020-09-15 || exit 1
sed -e "s|^games_api.host = .*|games_api.host = http://127.0.0.1:$port|" \
    -e "s|^web.gift_code_url = .*|web.gift_code_url = http://127.0.0.1:$port/giftcode|" \
    "$src/data/settings.ini" > "$work/settings.ini"
mkdir -p "$work/save" "$work/shots"
play() {  # play SCRIPT LOG [extra arguments]
    local script=$1 log=$2
    shift 2
    # The session plays a free city: past the guided start.
    (cd "$work/shots" && HARBORFELL_GUIDED_START=off HARBORFELL_SETTINGS="$work/settings.ini" timeout 300 "$game" --headless --step-ms 100 \
        --input-script "$src/docs/$script" --data-dir "$work/save" "$@") > "$work/$log" 2>&1
}
play server-gifts-session.txt run1.log || { echo "run 1 failed"; tail -5 "$work/run1.log"; exit 1; }
"$server" --settings "$src/data/server.ini" --database "$db" gift 1 G50 > /dev/null || exit 1
"$server" --settings "$src/data/server.ini" --database "$db" push 1 type=gift GoldGift=30 > /dev/null || exit 1
"$server" --settings "$src/data/server.ini" --database "$db" code HARBORFEL0921 G50 --start 2020-09-14 --end 2020-09-21 \
    > /dev/null || exit 1
play server-gifts-session-2.txt run2.log --deep-link "harborfell://reward?code=HarborFountain" ||
    { echo "run 2 failed"; tail -5 "$work/run2.log"; exit 1; }
echo "session folder: $work"
fail=0
for shot in first-start server-gift push-gift gift-code-popup deep-link-reward gifts-collected; do
    [ -s "$work/shots/$shot.png" ] || { echo "no $shot.png"; fail=1; }
done
grep -q "Opening http://127.0.0.1:$port/giftcode?giftcode=HARBORFEL0921&friendcode=" "$work/run2.log" ||
    { echo "the gift-code page was not opened"; fail=1; }
exit $fail
