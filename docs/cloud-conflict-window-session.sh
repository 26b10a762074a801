#!/bin/bash
# The cloud conflict in the game's real window, by mouse and keyboard
# (docs/window-session.md tells how the window is played): a fresh backend
# service on a free port, the cloud conflict session's prepared cities
# (tests/server/cloud_conflict_session_prepare_test.cpp: A at level 5, B at
# level 2). A registers "mayor" headless (docs/cloud-conflict-a.txt) and its
# city goes to the cloud; then B plays in the window: the HUD's settings,
# sign in, the user name and the password typed, the conflict popup with
# both cards, the cloud's card, its confirmation, and the game reloads on
# A's city. B's save must then hold A's city and its own kept aside.
# Usage: cloud-conflict-window-session.sh HARBORFELL SERVER PREPARE SOURCE_DIR OUT_DIR
# Exit 0: played and checked; 77: the X tools are missing; anything else:
# the step that failed, with its screen in OUT_DIR/failed-cloud-conflict.png.
# KEEP_SESSION=1 keeps the session folder.
set -u
game=$(realpath "$1")
server=$2
prepare=$3
src=$4
out=$5
. "$src/docs/window-harness.sh"
server_pid=
session=cloud-conflict
. "$src/tests/server/local_service.sh"
service_secret "$work"
settings="$work/settings.ini"
HF_CLOUD_SESSION_DIR="$work" "$prepare" --gtest_filter='CloudConflictSessionPrepare.PlayerA*:CloudConflictSessionPrepare.PlayerB*' \
    > "$work/prepare.log" 2>&1 || fail "the cities were not made: $(grep -m 3 -i 'fail' "$work/prepare.log")"
start_service server.log > /dev/null || fail "the service did not start: $(tail -n 3 "$work/server.log")"
service_settings "$work" "$src"
mkdir -p "$work/shots"
(cd "$work/shots" && HARBORFELL_GUIDED_START=off HARBORFELL_SETTINGS="$settings" timeout 300 "$game" --headless --step-ms 100 \
    --input-script "$src/docs/cloud-conflict-a.txt" --data-dir "$work/A") > "$work/cloud-conflict-a.log" 2>&1 ||
    fail "A's headless run failed: $(tail -n 5 "$work/cloud-conflict-a.log")"

blue_choose="74 156 235"       # the cloud card's button

play "$work/B" HARBORFELL_GUIDED_START=off
title
past_announcements xdotool key Escape   # the back key while the HUD is hidden
tap 1044 212 480 350 "$green_button"       # settings: sign in
tap 640 330 420 570 "$green_button"        # sign in: the login popup
settle 330 60 620 560
click 640 350                              # the user name
xdotool sleep 0.3 type --delay 120 mayor
click 640 430                              # the password, masked
xdotool sleep 0.3 type --delay 120 hunter22
sleep 0.5
picture cloud-conflict-window-login
tap 505 550 720 505 "$blue_choose" 30      # sign in: the conflict popup's two cards
settle 320 100 640 520
picture cloud-conflict-window
tap 790 490 460 440 "$green_button"        # the cloud's, level 5: straight to the confirmation
click 528 425                              # OK: the cloud's city loads, the game scene with it
wait_off 460 440 "$green_button" 30
sleep 2
past_announcements xdotool key Escape   # the back key while the HUD is hidden
picture cloud-conflict-window-loaded
stop

HF_CLOUD_SESSION_DIR="$work" HF_CLOUD_SESSION_AT=swapped "$prepare" --gtest_filter='CloudConflictSessionCheck.*' \
    > "$work/check.log" 2>&1 && grep -q "\[  PASSED  \] 1 test" "$work/check.log" ||
    { grep -A6 "Failure" "$work/check.log" | head -n 30; fail "B's save does not hold A's city"; }
echo "cloud conflict window session: played; B plays A's city; $(ls "$out"/cloud-conflict-window*.png | wc -l) pictures in $out"
