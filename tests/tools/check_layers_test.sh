#!/usr/bin/env bash
# The layer check on small fake source trees, one per fault: each must fail
# and name the file and line (or the cycle); the clean tree must pass.
#   tests/tools/check_layers_test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-layers.sh"
fixtures="$here/layer_fixtures"
failed=0

# fixture | a line the check must print (empty: the check must pass)
while IFS='|' read -r fixture expected; do
  fixture=$(echo "$fixture" | xargs)
  expected=${expected# }; expected=${expected%"${expected##*[! ]}"}
  out=$(bash "$check" "$fixtures/$fixture" 2>&1); rc=$?
  if [ -z "$expected" ]; then
    [ $rc -eq 0 ] || { echo "FAIL $fixture: a clean tree failed: $out"; failed=1; }
  elif [ $rc -eq 0 ]; then
    echo "FAIL $fixture: the check passed"; failed=1
  elif ! grep -qxF -- "$expected" <<<"$out"; then
    echo "FAIL $fixture: expected \"$expected\", got: $out"; failed=1
  fi
done <<'CASES'
clean        |
upward       | low/a.h:4: includes high/b.h (layer high) from layer low
feature_pair | island/i.cpp:3: includes shop/s.h: feature island may not include feature shop (features.txt)
table_cycle  | features.txt: the table has a cycle: a -> b -> c -> a
folder_cycle | folder include cycle: core -> util -> core
folder_cycle |   core/x.h:2 includes util/y.h
file_entry   | layers.txt:2: core/x.h is not a folder; the table names folders only
CASES

[ $failed -eq 0 ] && echo "layer check: all fixture cases pass"
exit $failed
