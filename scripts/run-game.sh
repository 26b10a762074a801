#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Arguments go to the
# game: --headless, --frames N, --screenshot FILE, --data-dir DIR.
# When nothing answers at the games API host of the settings, the local
# server (harborfell-server) is started in the background first, with its
# database in the user's data folder, and left running, so a second game
# with another --data-dir shares it (scripts/run-server.sh runs it in the
# foreground instead).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_UNITY=ON >/dev/null
cmake --build build --target harborfell harborfell-server
settings="${HARBORFELL_SETTINGS:-data/settings.ini}"
. scripts/local-settings.sh
host=$(sed -n 's/^games_api\.host[[:space:]]*=[[:space:]]*//p' "$settings" | tail -n 1)
case "$host" in
  http://127.0.0.1:*|http://localhost:*)
    port="${host##*:}"; port="${port%%/*}"
    if ! curl -s -o /dev/null --max-time 2 -I "$host/time.html"; then
      data_home="${XDG_DATA_HOME:-$HOME/.local/share}/harborfell"
      mkdir -p "$data_home/server"
      nohup ./build/server/harborfell-server --settings data/server.ini --port "$port" \
        --database "$data_home/server/harborfell-server.db" serve \
        >>"$data_home/server/harborfell-server.log" 2>&1 &
      for _ in $(seq 1 50); do
        curl -s -o /dev/null --max-time 1 -I "$host/time.html" && break
        sleep 0.1
      done
    fi
    ;;
esac
exec ./build/harborfell "$@"
