#!/usr/bin/env bash
# Builds harborfell-server, the local stand-in for the maker's web API and
# push service, and runs it in the foreground on 127.0.0.1 (data/server.ini
# names the port). Its database lives in the user's data folder unless
# HARBORFELL_SERVER_DB names another file. Arguments go to the server, e.g.
#   scripts/run-server.sh --time 2020-09-15          (serve, clock from that date)
#   scripts/run-server.sh gift 1 G50                  (an operator command)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target harborfell-server >/dev/null
data_home="${XDG_DATA_HOME:-$HOME/.local/share}/harborfell"
. scripts/local-settings.sh
db="${HARBORFELL_SERVER_DB:-$data_home/server/harborfell-server.db}"
command_given=0
for a in "$@"; do
  case "$a" in
    serve|gift|code|push|line|unline|users|figures|errors|end-sessions) command_given=1 ;;
  esac
done
if [ "$command_given" -eq 0 ]; then set -- "$@" serve; fi
exec ./build/server/harborfell-server --settings data/server.ini --database "$db" "$@"
