#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Arguments go to the
# game: --headless, --frames N, --screenshot FILE, --data-dir DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target harborfell
exec ./build/harborfell "$@"
