# Sourced by the session scripts (which set `server`, `src` and `work`): the
# local service started on a port of its own choosing, and the game's and the
# service's shared settings for that port.

# Writes WORK/local-settings.ini (this run's own backend key and secret,
# exported as HARBORFELL_LOCAL_SETTINGS for both programs): before the
# service starts, which reads it.
service_secret() {  # service_secret WORK
    export HARBORFELL_LOCAL_SETTINGS="$1/local-settings.ini"
    printf 'backend.api_key = demo12345678\nbackend.api_secret = %s\n' \
        "$(LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom | head -c 32)" > "$HARBORFELL_LOCAL_SETTINGS"
}

# Writes WORK/settings.ini: the shipped settings pointed at the service on
# `port` (so after start_service).
service_settings() {  # service_settings WORK SOURCE_DIR
    sed -e "s|^games_api.host = .*|games_api.host = http://127.0.0.1:$port|" \
        -e "s|^backend.host = .*|backend.host = http://127.0.0.1:$port|" \
        -e "s|^credentials.keyring = .*|credentials.keyring = off|" \
        "$2/data/settings.ini" > "$1/settings.ini"
}

# Starts the service on $work/server.db in the background (server_pid), its
# output appended to $work/LOG, and sets `port`. The first start lets the
# service pick a free port and report it, so nothing can take the port in
# between; a restart asks for the same port again (the game's settings name
# it), retried for a few seconds while a passing connection holds it.
# False, with the log shown, when the service does not listen.
start_service() {  # start_service LOG [SERVER OPTIONS...]
    local log=$1 tries
    shift
    for tries in $(seq 50); do
        rm -f "$work/port"
        "$server" --settings "$src/data/server.ini" --database "$work/server.db" --port "${port:-0}" \
            --port-file "$work/port" "$@" serve >> "$work/$log" 2>&1 &
        server_pid=$!
        for _ in $(seq 100); do
            if [ -s "$work/port" ]; then
                port=$(cat "$work/port")
                return 0
            fi
            kill -0 "$server_pid" 2>/dev/null || break
            sleep 0.1
        done
        wait "$server_pid" 2>/dev/null
        server_pid=
        # Only a taken port is worth another try.
        [ -n "${port:-}" ] && tail -n 1 "$work/$log" | grep -q "Cannot listen" || break
        sleep 0.1
    done
    echo "the service did not start"; cat "$work/$log"
    return 1
}
