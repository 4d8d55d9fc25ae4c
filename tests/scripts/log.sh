#!/usr/bin/env bash
# The log of the optimised build: off unless QUORVEX_LOG asks for it, and QUORVEX_LOG=0 keeps it off. Takes the path
# of drive and the build's configuration, since a debug build logs by default.
set -uo pipefail
drive=$1
quiet=(- 0)
[[ ${2:-} != Debug ]] || quiet=(0)
faults=0
# A sanitizers' build reports the known leaks that it suppressed (its programs' own defaults name them) as the program
# ends, which is no log of the game's.
export LSAN_OPTIONS="print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# lines VALUE: how many lines of log a start and a quit write with QUORVEX_LOG at that value ("-" for unset).
lines() {
    if [[ $1 == - ]]; then
        echo quit | "$drive" 2>&1 >/dev/null | wc -l
    else
        echo quit | QUORVEX_LOG=$1 "$drive" 2>&1 >/dev/null | wc -l
    fi
}

for value in "${quiet[@]}"; do
    count=$(lines "$value")
    if ((count != 0)); then
        echo "FAILED: QUORVEX_LOG=$value wrote $count lines of log"
        faults=$((faults + 1))
    fi
done
if (($(lines 1) == 0)); then
    echo "FAILED: QUORVEX_LOG=1 wrote no log"
    faults=$((faults + 1))
fi
exit $((faults > 0))
