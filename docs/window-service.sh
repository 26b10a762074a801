# Sourced by the window sessions on a local service (friends-window-session.sh,
# visiting-window-session.sh) after they set src and out: the two-player
# sessions' service and players (docs/session-service.sh, whose headless run
# stays as headless_play), then the window harness (docs/window-harness.sh),
# the pictures' folder and the session's settings file.
. "$src/docs/session-service.sh"
eval "headless_$(declare -f play)"
game=$(realpath "$game")
. "$src/docs/window-harness.sh"
mkdir -p "$out"
settings="$work/settings.ini"
