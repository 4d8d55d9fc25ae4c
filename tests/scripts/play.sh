#!/usr/bin/env bash
# ./play refuses a wrong start before it installs or builds anything: the tools that it would call first are
# replaced by ones that note that they were called.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in dpkg-query apt-get sudo cmake; do
    printf '#!/bin/sh\necho %s >> "%s/called"\nexit 1\n' "$tool" "$work" > "$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done
faults=0

# expect CODE TEXT [ENVIRONMENT...] -- ARGUMENTS..., the environment as env takes it: -u NAME before NAME=VALUE.
expect() {
    local code=$1 text=$2 environment=()
    shift 2
    while [[ $1 != -- ]]; do environment+=("$1"); shift; done
    shift
    rm -f "$work/called"
    local out actual
    out=$(env "${environment[@]}" PATH="$work/bin:$PATH" "$root/play" "$@" 2>&1)
    actual=$?
    if [[ $actual != "$code" || $out != *"$text"* || -e $work/called ]]; then
        echo "FAILED: ./play $* gave $actual, not $code with \"$text\"; called: $(cat "$work/called" 2>/dev/null)"
        echo "$out" | sed 's/^/    /'
        faults=$((faults + 1))
    fi
}

display=(QT_QPA_PLATFORM=offscreen)
expect 2 "unknown option --bogus" "${display[@]}" -- --bogus
expect 2 "unknown option extra" "${display[@]}" -- --profile "$work/p" extra
expect 2 "--profile needs a folder" "${display[@]}" -- --profile
expect 2 "--server needs an address" "${display[@]}" -- --server
expect 2 "plain HTTP" "${display[@]}" -- --server https://chess.example:8470
expect 2 "http://host:port" "${display[@]}" -- --server ftp://chess.example
expect 2 "http://host:port" "${display[@]}" -- --server http://
for port in 0 65536 99999999999999999999; do
    expect 2 "from 1 to 65535" "${display[@]}" -- --server "http://127.0.0.1:$port"
done
# Without a display, or with one whose socket is missing.
expect 1 "needs a display" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -- --profile "$work/p"
expect 1 "no X display :987654" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987654 --
expect 1 "no Wayland display" WAYLAND_DISPLAY=quorvex-missing XDG_RUNTIME_DIR="$work" --
# The help names the log, the keys, and where the profile lives.
for text in QUORVEX_LOG F11 Escape "\$XDG_DATA_HOME/quorvex-chess" "(here $work/data/quorvex-chess)"; do
    expect 0 "$text" XDG_DATA_HOME="$work/data" -- --help
done

# A right start goes on to the packages.
env PATH="$work/bin:$PATH" QT_QPA_PLATFORM=offscreen "$root/play" --profile "$work/p" \
    --server "http://[::1]:65535" > /dev/null 2>&1
if ! grep -q dpkg-query "$work/called" 2>/dev/null; then
    echo "FAILED: a right start did not go on to install"
    faults=$((faults + 1))
fi
exit $((faults > 0))
