# Sourced by the two-player sessions (friends-session.sh, visiting-session.sh)
# with their arguments HARBORFELL SERVER PREPARE SOURCE_DIR: a session folder
# of its own (work), the two players prepared, the backend service started
# on a fresh database with seed 65 (the friend codes the scripts type), and
# `play` for one run.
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
. "$src/tests/server/local_service.sh"
service_secret "$work"
HF_FRIENDS_SESSION_DIR="$work" HF_FRIENDS_SEED=$seed "$prepare" --gtest_filter='*TwoAccounts*' > "$work/prepare.log" 2>&1 ||
    { echo "preparing failed"; cat "$work/prepare.log"; exit 1; }
start_service server.log --seed $seed || exit 1
service_settings "$work" "$src"
play() {  # play PLAYER SCRIPT
    (cd "$work/shots" && HARBORFELL_GUIDED_START=off HARBORFELL_SETTINGS="$work/settings.ini" timeout 600 "$game" \
        --headless --step-ms 100 --input-script "$src/docs/$2" --data-dir "$work/$1") > "$work/${2%.txt}.log" 2>&1 ||
        { echo "$2 failed"; tail -20 "$work/${2%.txt}.log"; exit 1; }
}
# A player's language for the next runs: switch_language PLAYER CULTURE
switch_language() {
    HF_FRIENDS_SESSION_DIR="$work" HF_FRIENDS_PLAYER=$1 HF_FRIENDS_LANGUAGE=$2 "$prepare" --gtest_filter='*Language*' \
        >> "$work/prepare.log" 2>&1 || { echo "switching the language failed"; exit 1; }
}
