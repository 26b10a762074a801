#!/usr/bin/env bash
# The layer check on a fixture tree whose low layer includes a high one:
# it must fail and name the file and line; a listed exception silences it;
# a listed exception that is gone fails. Then the real tree must pass.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-layers.sh"
fixture="$here/layer_fixture"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$(bash "$check" "$fixture" /dev/null 2>&1) && fail "an upward include passed"
grep -q '^low/a.h:4: includes high/b.h (layer high) from layer low$' <<<"$out" || fail "fault not named: $out"

echo "low/a.h high/b.h" > "$tmp/known.txt"
bash "$check" "$fixture" "$tmp/known.txt" >/dev/null 2>&1 || fail "a listed exception still failed"

printf 'low/a.h high/b.h\nlow/a.cpp high/b.h\n' > "$tmp/stale.txt"
out=$(bash "$check" "$fixture" "$tmp/stale.txt" 2>&1) && fail "a stale exception passed"
grep -q 'low/a.cpp high/b.h: listed in the layer exceptions but no longer included' <<<"$out" || fail "stale entry not named: $out"

bash "$check" || fail "the source tree breaks its layers"
echo "layer check: all cases pass"
