#!/bin/bash
# The same scripted headless session, played twice at once from copies of
# one save folder on a machine kept busy, saves the same bytes: nothing in
# it waits on the wall clock. Usage: repeat_session_test.sh HARBORFELL SCRIPT
set -u
game=$1
script=$2
work=$(mktemp -d)
busy=()
cleanup() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
# Load: busy loops on half the cores, so the runs' threads wait their turn.
for _ in $(seq $(( ($(nproc) + 1) / 2 ))); do
    ( while :; do :; done ) &
    busy+=($!)
done
# The shipped settings without their hosts: a local server left running on
# their port would answer each run with its own clock.
settings="$work/settings.ini"
sed -e 's/^\([a-z_]*\.host\) *=.*/\1 =/' "$(dirname "$0")/../../data/settings.ini" > "$settings"
for run in 1 2; do
    mkdir -p "$work/$run"
    echo 639000000000000000 > "$work/$run/virtual-clock.txt"
done
pids=()
for run in 1 2; do
    HARBORFELL_SETTINGS="$settings" timeout 200 "$game" --headless --seed 7 --input-script "$script" --data-dir "$work/$run" > "$work/$run.log" 2>&1 &
    pids+=($!)
done
fail=0
for i in 0 1; do
    if ! wait "${pids[$i]}"; then echo "run $((i + 1)) failed:"; tail -5 "$work/$((i + 1)).log"; fail=1; fi
done
[ $fail -eq 0 ] || exit 1
for file in Storage/Data1 DevicePreferences Analytics/analytics.jsonl virtual-clock.txt; do
    if ! cmp "$work/1/$file" "$work/2/$file"; then echo "the two runs differ in $file"; fail=1; fi
done
exit $fail
