#!/bin/bash
# A headless run whose balancing file is empty, missing or holds a repeated
# key logs why it cannot start and exits 1, with the message in its last
# picture. Usage: broken_start_exit_test.sh HARBORFELL DATA_DIR
set -u
game=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for kind in empty missing duplicate; do
    pkg=$work/pkg-$kind
    mkdir -p "$pkg"
    for f in "$data"/*; do ln -s "$f" "$pkg/"; done
    rm "$pkg/korv5.objects.properties"
    case $kind in
        empty) : > "$pkg/korv5.objects.properties" ;;
        missing) ;;
        duplicate) { cat "$data/korv5.objects.properties"; echo "island01.type = island"; } > "$pkg/korv5.objects.properties" ;;
    esac
    mkdir -p "$work/save-$kind"
    HARBORFELL_DATA=$pkg timeout 120 "$game" --headless --frames 600 --screenshot "$work/$kind.png" \
        --data-dir "$work/save-$kind" > "$work/$kind.log" 2>&1
    rc=$?
    if [ $rc -ne 1 ]; then echo "$kind: exit $rc, not 1"; fail=1; fi
    if ! grep -q "harborfell: the game cannot start: step 5 (start the session), korv5.objects.properties" "$work/$kind.log"; then
        echo "$kind: no start-up failure line"; tail -5 "$work/$kind.log"; fail=1
    fi
    [ -s "$work/$kind.png" ] || { echo "$kind: no screenshot"; fail=1; }
done
exit $fail
