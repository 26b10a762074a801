#!/bin/bash
# The cloud conflict session: one local backend service on a fresh database,
# headless clients from save folders that the prepare program makes (A: a
# city at level 5; B: older progress, level 2; C: another player's, level 3),
# six runs in turn:
#   cloud-conflict-a.txt   A registers "mayor"; its save goes to the cloud
#   cloud-conflict-b.txt   B signs in as mayor: the conflict popup; B keeps its
#                          own city after the level warning and the confirmation
#   (the service is stopped and started again on the same database)
#   cloud-conflict-a2.txt  A's next start is asked (the cloud holds B's city);
#                          A keeps its own
#   cloud-conflict-b2.txt  B's next start is asked in turn and loads A's city
#   cloud-conflict-a3.txt  A (asked once more, keeps its own) shows a link code
#   cloud-conflict-c.txt   a third device, C (level 3), registers "deckhand",
#                          types A's code (read from the server's database)
#                          and plays A's city on A's account
# After B's first run, after B's second and at the end the prepare program
# checks what the save folders hold. The pictures land in the folder named by
# CLOUD_CONFLICT_PICTURES (docs/cloud-conflict when run by hand), else in the
# session folder. The CTest CloudConflictSession runs it.
# Usage: cloud_conflict_session_test.sh HARBORFELL SERVER PREPARE SOURCE_DIR
set -u
game=$1
server=$2
prepare=$3
src=$4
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
. "$src/tests/server/local_service.sh"
service_secret "$work"
HF_CLOUD_SESSION_DIR="$work" "$prepare" --gtest_filter='CloudConflictSessionPrepare.*' > "$work/prepare.log" 2>&1 ||
    { echo "preparing failed"; tail -30 "$work/prepare.log"; exit 1; }
start_server() {  # start_server LOG
    start_service "$1" || exit 1
}
stop_server() {
    kill "$server_pid"; wait "$server_pid" 2>/dev/null; server_pid=
}
play() {  # play PLAYER SCRIPT [SCRIPT_FILE]
    (cd "$work/shots" && HARBORFELL_GUIDED_START=off HARBORFELL_SETTINGS="$work/settings.ini" timeout 600 "$game" \
        --headless --step-ms 100 --input-script "${3:-$src/docs/$2}" --data-dir "$work/$1") > "$work/${2%.txt}.log" 2>&1 ||
        { echo "$2 failed"; tail -20 "$work/${2%.txt}.log"; exit 1; }
}
check() {  # check STAGE
    HF_CLOUD_SESSION_DIR="$work" HF_CLOUD_SESSION_AT=$1 "$prepare" --gtest_filter='CloudConflictSessionCheck.*' \
        > "$work/check-$1.log" 2>&1 && grep -q "\[  PASSED  \] 1 test" "$work/check-$1.log" ||
        { echo "after $1 the saves do not hold what was chosen"; grep -A6 "Failure" "$work/check-$1.log" | head -40; exit 1; }
}
# A log line each run must show: conflict_seen LOG RESULT
conflict_seen() {
    grep -q "OnConflictResolutionComplete: $2" "$work/$1" ||
        { echo "$1 shows no $2"; grep "OnConflictResolutionComplete" "$work/$1"; exit 1; }
}
start_server server.log
service_settings "$work" "$src"
play A cloud-conflict-a.txt
play B cloud-conflict-b.txt
conflict_seen cloud-conflict-b.log AskPlayer
check B-kept
stop_server
start_server server2.log
play A cloud-conflict-a2.txt
conflict_seen cloud-conflict-a2.log AskPlayer
play B cloud-conflict-b2.txt
conflict_seen cloud-conflict-b2.log AskPlayer
check swapped
play A cloud-conflict-a3.txt
code=$(sqlite3 "$work/server.db-backend" "SELECT code FROM link_codes" 2>&1)
[[ "$code" =~ ^[A-Z0-9]+$ ]] || { echo "no link code for A: $code"; exit 1; }
sed "s/^type LINKCODE\$/type $code/" "$src/docs/cloud-conflict-c.txt" > "$work/cloud-conflict-c.txt"
play C cloud-conflict-c.txt "$work/cloud-conflict-c.txt"
grep -q "OnConflictResolutionComplete: PickCloud" "$work/cloud-conflict-c.log" || { echo "C did not pull the linked account's city"; exit 1; }
check linked
fail=0
for shot in account-register account-login cloud-conflict cloud-conflict-warning cloud-conflict-confirm \
    cloud-conflict-a cloud-conflict-b cloud-remote-loaded link-get-code link-confirm link-loaded; do
    [ -s "$work/shots/$shot.png" ] || { echo "no $shot.png"; fail=1; }
done
if [ -n "${CLOUD_CONFLICT_PICTURES:-}" ]; then
    mkdir -p "$CLOUD_CONFLICT_PICTURES"
    cp "$work/shots/"*.png "$CLOUD_CONFLICT_PICTURES/"
fi
echo "session folder: $work"
exit $fail
