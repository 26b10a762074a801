#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the whole tree carries the
# fuzzers' coverage and the address and undefined-behaviour sanitizers) and
# gives each a short run from seeds of the game's own files. A crash, a
# sanitizer report, a leak or a time-out fails the run and leaves the input
# that caused it in build-fuzz/findings/.
#   scripts/run-fuzz.sh [SECONDS]   how long each target runs (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --fuzz
seconds=${1:-20}
dir=build-fuzz
targets=(json_reader_fuzz storage_decoder_fuzz properties_parser_fuzz localization_files_fuzz
  xml_reader_fuzz island_layout_fuzz input_script_fuzz settings_reader_fuzz island_export_fuzz)
# Line tables only, as the test builds: enough for a report's stack.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DHF_FUZZ=ON -DHF_BENCH=OFF -DHF_UNITY=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

# Each target's seeds, copied into a corpus folder of the build so that the
# inputs libFuzzer adds never land in the source tree.
seeds() {
  case "$1" in
    localization_files_fuzz) echo data/Localization/* ;;
    island_layout_fuzz) echo data/IslandSetups/*.json ;;
    input_script_fuzz) echo docs/*.txt ;;
    settings_reader_fuzz) echo data/settings.ini tests/settings.ini ;;
    island_export_fuzz) echo fuzz/seeds/island-export.gz ;;
  esac
}
# The balancing file as one seed per base key. Whole, each run parsed its
# 1,300 values in all sixteen types, some 18,000 thrown parse errors or 50 ms
# a run, and the target managed about 400 runs where the others make
# 100,000s; a base key's few lines take well under a millisecond.
split_balancing() {
  awk -v out="$2" '
    /=/ { key = $0; sub(/[.=].*/, "", key); if (key != last) { if (file) close(file); file = sprintf("%s/seed-%03d", out, ++n); last = key } }
    { if (!file) file = sprintf("%s/seed-%03d", out, ++n); print > file }
  ' "$1"
}
mkdir -p "$dir/findings"
pids=()
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  rm -rf "$corpus" && mkdir -p "$corpus"
  for f in $(seeds "$t"); do [ -f "$f" ] && cp "$f" "$corpus/"; done
  [ "$t" = properties_parser_fuzz ] && split_balancing data/korv5.objects.properties "$corpus"
  "$dir/fuzz/$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/findings/$t-" "$corpus" >"$dir/findings/$t.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${targets[$i]}: $(grep -Eo 'Done [0-9]+ runs' "$dir/findings/${targets[$i]}.log" || echo done)"
  else
    echo "fuzz ${targets[$i]}: FAILED (build-fuzz/findings/${targets[$i]}.log)"
    tail -40 "$dir/findings/${targets[$i]}.log"
    failed=1
  fi
done
exit $failed
