#!/bin/bash
# The backend's headless demonstration: on a data folder that
# backend_demonstration_test prepares (the account on the service and as the
# device account, social sign-in on), the game signs in at start, and both
# the game's and the server's logs show it; the server is then stopped and
# started again on the same database while the game runs, and the game
# finds it again, still signed in on the session the server kept.
# Usage: backend_sign_in_session_test.sh HARBORFELL SERVER PREPARE SOURCE_DIR
set -u
game=$1
server=$2
prepare=$3
src=$4
work=$(mktemp -d)
# Nothing of the runs reaches the real home folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
server_pid=
game_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "${KEEP_SESSION:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/local_service.sh"
service_secret "$work"
HF_BACKEND_DEMO_DIR="$work" "$prepare" > "$work/prepare.log" 2>&1 || { echo "preparing failed"; cat "$work/prepare.log"; exit 1; }

start_server() {  # start_server LOG
    start_service "$1" || exit 1
}
# Waits up to 60 s until the file holds the text N times.
wait_for() {  # wait_for FILE TEXT N
    for _ in $(seq 600); do
        [ "$(grep -c -- "$2" "$1" 2>/dev/null)" -ge "$3" ] && return 0
        [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null && break
        sleep 0.1
    done
    echo "not seen in $1: $2 (x$3)"; tail -20 "$1"; return 1
}

start_server server.log
service_settings "$work" "$src"
# Long enough a run for the restart; the script ends it once it is seen.
printf 'wait 200000\nquit\n' > "$work/session.txt"
(cd "$work" && HARBORFELL_GUIDED_START=off HARBORFELL_SETTINGS="$work/settings.ini" "$game" --headless --step-ms 100 \
    --input-script "$work/session.txt" --data-dir "$work/save") > "$work/game.log" 2>&1 &
game_pid=$!
fail=0
wait_for "$work/game.log" "Signed in as Harbour Anna" 1 || fail=1
wait_for "$work/server.log" "backend: anna signed in" 1 || fail=1
if [ $fail -eq 0 ]; then
    kill "$server_pid"; wait "$server_pid" 2>/dev/null; server_pid=
    wait_for "$work/game.log" "The backend is unavailable" 1 || fail=1
    start_server server2.log
    wait_for "$work/game.log" "The backend is available" 2 || fail=1
    # Signed in still: no new sign-in was needed, and no sign-in failed.
    grep -q "backend: anna signed in" "$work/server2.log" && { echo "the kept session was not used"; fail=1; }
    grep -q "Signed in as" "$work/game.log" || fail=1
fi
kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=
[ $fail -eq 0 ] && echo "signed in at start and found the restarted server (session folder: $work)"
exit $fail
