#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   --sanitize   the same in a separate address+undefined sanitizer build
#   --werror     warnings fail the build (CI's builds; users' builds warn only)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build
# The benchmarks are not run here, so they are not built either. Failures
# and sanitizer reports need line numbers only: line tables (-g1) instead
# of full debug info make the whole build about a third faster, and the
# libraries' files compiled in batches (HF_UNITY) a clean build faster still.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_BENCH=OFF -DHF_UNITY=ON
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
werror=OFF
for arg in "$@"; do
  case "$arg" in
    --sanitize)
      # Checked code at -O1: the sanitized tests run several times faster
      # than at -O0 for a little more compile time.
      dir=build-asan
      flags=(-DCMAKE_BUILD_TYPE=Debug -DHF_SANITIZE=ON -DHF_BENCH=OFF -DHF_UNITY=ON
        "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1") ;;
    --werror) werror=ON ;;
    *) echo "usage: $0 [--sanitize] [--werror]" >&2; exit 2 ;;
  esac
done
flags+=("-DHF_WERROR=$werror")
jobs=$(nproc)
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
# The tests write many small files and synced saves, and on a slow disk that
# is most of their time: their temporary folders go to memory where the
# machine has a writable /dev/shm with room to spare (a TMPDIR set by the
# caller is kept). The suite holds some 50 MB there at once, and a container's
# /dev/shm is often 64 MB: a full one fails a game's first save.
shm_free_kb=$(df -Pk /dev/shm 2> /dev/null | awk 'NR == 2 { print $4 }')
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && [ "${shm_free_kb:-0}" -ge 1048576 ]; then
  TMPDIR=$(mktemp -d /dev/shm/hf-tests-XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
