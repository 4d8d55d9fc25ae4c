#!/usr/bin/env bash
# What quorvex-server says to a start that cannot work: a data folder or a port that another server holds, and a
# ban of nobody; and what it does not say to one that works. Takes the program's path.
set -uo pipefail
server=$1
work=$(mktemp -d)
first=
trap '[[ -z $first ]] || kill "$first"; rm -rf "$work"' EXIT
faults=0

# expect CODE TEXT ARGUMENTS...
expect() {
    local code=$1 text=$2 out actual
    shift 2
    out=$("$server" "$@" 2>&1)
    actual=$?
    if [[ $actual != "$code" || $out != *"$text"* ]]; then
        echo "FAILED: quorvex-server $* gave $actual, not $code with \"$text\""
        echo "$out" | sed 's/^/    /'
        faults=$((faults + 1))
    fi
}

coproc running { exec "$server" --listen 127.0.0.1:0 --data "$work/first"; }
first=$running_PID
read -r greeting <&"${running[0]}"
port=${greeting##*:}

expect 1 "data folder $work/first is in use by another server" --listen 127.0.0.1:0 --data "$work/first"
expect 1 "127.0.0.1:$port is in use" --listen "127.0.0.1:$port" --data "$work/second"
expect 2 "unknown option --bogus" --bogus
expect 2 "--listen takes HOST:PORT" --listen 127.0.0.1:99999
expect 2 "ban needs TAG DAYS" ban ABCD1234
expect 2 "a ban lasts 1 to 100000 days" ban ABCD1234 forever --data "$work/first"
expect 1 "no player has the tag ABCD1234" ban ABCD1234 3 --data "$work/first"
expect 1 "holds no server's data" unban ABCD1234 --data "$work/none"

# A descriptor limit below the configured connections is named only once it turns a connection away, not at a start.
out=$( (ulimit -n 512 && timeout 1 "$server" --listen 127.0.0.1:0 --data "$work/third") 2>&1)
if [[ $out == *files* ]]; then
    echo "FAILED: a start under a low descriptor limit warned: $out"
    faults=$((faults + 1))
fi
exit $((faults > 0))
