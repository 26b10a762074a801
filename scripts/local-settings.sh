# Sourced by the run scripts: the machine's own settings file, made once,
# owner-only, with a fresh backend key and secret that both the game and
# harborfell-server read (HARBORFELL_LOCAL_SETTINGS). The shipped settings
# hold no secret.
data_home="${XDG_DATA_HOME:-$HOME/.local/share}/harborfell"
local_settings="${HARBORFELL_LOCAL_SETTINGS:-$data_home/local-settings.ini}"
if [ ! -f "$local_settings" ]; then
  mkdir -p "$(dirname "$local_settings")"
  ( umask 077
    key=$(LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom | head -c 12)
    secret=$(LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom | head -c 32)
    printf '# This machine'"'"'s backend service account (made by the run scripts).\nbackend.api_key = %s\nbackend.api_secret = %s\n' \
      "$key" "$secret" >"$local_settings" )
fi
export HARBORFELL_LOCAL_SETTINGS="$local_settings"
