# Sourced by the session scripts after free_port.sh: the game's and the
# service's shared settings for a run on `port`, and the wait for the
# service to answer.

# Writes WORK/local-settings.ini (this run's own backend key and secret,
# exported as HARBORFELL_LOCAL_SETTINGS for both programs) and
# WORK/settings.ini (the shipped settings pointed at the local service).
service_settings() {  # service_settings WORK SOURCE_DIR
    export HARBORFELL_LOCAL_SETTINGS="$1/local-settings.ini"
    printf 'backend.api_key = demo12345678\nbackend.api_secret = %s\n' \
        "$(LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom | head -c 32)" > "$HARBORFELL_LOCAL_SETTINGS"
    sed -e "s|^games_api.host = .*|games_api.host = http://127.0.0.1:$port|" \
        -e "s|^backend.host = .*|backend.host = http://127.0.0.1:$port|" \
        -e "s|^credentials.keyring = .*|credentials.keyring = off|" \
        "$2/data/settings.ini" > "$1/settings.ini"
}

# True once the service answers on `port`, within ten seconds.
wait_for_service() {
    for _ in $(seq 100); do
        (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
