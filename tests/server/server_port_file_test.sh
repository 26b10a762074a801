#!/bin/bash
# The service's start as the session scripts make it (local_service.sh): on
# port 0 it picks a free port, writes it to the port file once listening and
# answers there; stopped after a request, it starts again on that same port;
# a second service asking for a port in use says so, fails and writes no
# port file.
# Usage: server_port_file_test.sh SERVER SOURCE_DIR
set -u
server=$1
src=$2
work=$(mktemp -d)
export HOME="$work/home"
mkdir -p "$HOME"
server_pid=
other_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$src/tests/server/local_service.sh"
service_secret "$work"
# The status line of a request on `port`.
status_line() {
    exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
    printf 'GET /nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
    head -n 1 <&3 | tr -d '\r'
    exec 3<&-
}
fail() { echo "$1"; cat "$work/server.log" 2>/dev/null; exit 1; }

port=
start_service server.log > /dev/null || fail "the first start did not listen"
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -gt 0 ] || fail "the port file holds '$port'"
[ -e "$work/port.partial" ] && fail "the partial port file was left"
[[ "$(status_line)" == HTTP/1.1\ * ]] || fail "nothing answered on the reported port $port"
first=$port

# A second service on the port in use.
timeout 10 "$server" --settings "$src/data/server.ini" --database "$work/other.db" --port "$port" \
    --port-file "$work/other-port" serve > "$work/other.log" 2>&1 &
other_pid=$!
wait "$other_pid"; rc=$?; other_pid=
[ $rc -eq 1 ] || fail "a second service on a taken port ended with $rc"
grep -q "Cannot listen on 127.0.0.1:$port" "$work/other.log" || fail "no 'Cannot listen' for the taken port: $(cat "$work/other.log")"
[ -e "$work/other-port" ] && fail "a service that did not listen wrote a port file"

# Stopped just after a request, it starts again on the same port.
kill "$server_pid"; wait "$server_pid" 2>/dev/null; server_pid=
start_service server.log > /dev/null || fail "the restart on port $first did not listen"
[ "$port" = "$first" ] || fail "the restart listens on $port, not $first"
[[ "$(status_line)" == HTTP/1.1\ * ]] || fail "nothing answered after the restart"
echo "port file $first served, refused when taken, kept over a restart"
