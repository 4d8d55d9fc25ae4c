#!/usr/bin/env bash
# versus --data writes whole records of whole games; with --deviate, the position before a move that is not the
# search's best is not kept, and a run carried on from its file gives the games of a run that was not stopped.
set -uo pipefail
versus=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fail() {
    echo "FAILED: $1"
    faults=$((faults + 1))
}
data=(--nodes 400 --seed 5)
# The records of a file, one a line in hexadecimal, sorted: the games of runs on several threads come in any order.
records() {
    od -An -v -tx1 -w32 "$1" | tr -d ' ' | sort
}
# A file's size in bytes, 0 when there is none.
size() {
    stat -c %s "$1" 2> /dev/null || echo 0
}
# The games that a file's records come from.
games() {
    od -An -v -tu4 -w32 "$1" | awk '{ print $8 }' | sort -u | wc -l
}
# How many moves a run reports as not the search's best.
deviated() {
    sed -n 's/.*positions added, \([0-9]*\) moves not the best$/\1/p' "$1"
}

"$versus" "${data[@]}" --data "$work/plain.bin" --games 3 --jobs 1 2> "$work/plain.log" || fail "plain games: $(cat "$work/plain.log")"
plain=$(($(size "$work/plain.bin") / 32))
[[ $(($(size "$work/plain.bin") % 32)) == 0 && $plain -gt 30 && $(games "$work/plain.bin") == 3 ]] ||
    fail "three whole games: $(size "$work/plain.bin") bytes, $(games "$work/plain.bin") games"
grep -q 'moves not the best' "$work/plain.log" && fail "a plain run reports deviations: $(cat "$work/plain.log")"

# Every move that may deviate does where another line is near enough: only the rest of the positions are kept.
"$versus" "${data[@]}" --data "$work/all.bin" --games 3 --jobs 1 --deviate 1 2> "$work/all.log" || fail "deviating at every move: $(cat "$work/all.log")"
all=$(($(size "$work/all.bin") / 32))
[[ $(deviated "$work/all.log") -gt 60 && $all -lt $((plain / 4)) ]] ||
    fail "deviating at every move kept $all positions against $plain, $(deviated "$work/all.log") deviations"

# A run stopped after one game and carried on with more threads plays the same games as one run.
"$versus" "${data[@]}" --data "$work/once.bin" --games 4 --jobs 3 --deviate 5 2> "$work/once.log" || fail "one run: $(cat "$work/once.log")"
"$versus" "${data[@]}" --data "$work/twice.bin" --games 1 --jobs 1 --deviate 5 2> "$work/first.log" || fail "a first part: $(cat "$work/first.log")"
"$versus" "${data[@]}" --data "$work/twice.bin" --games 4 --jobs 2 --deviate 5 2> "$work/second.log" || fail "carried on: $(cat "$work/second.log")"
[[ $(deviated "$work/once.log") -gt 0 ]] || fail "no deviation in four games: $(cat "$work/once.log")"
cmp -s <(records "$work/once.bin") <(records "$work/twice.bin") ||
    fail "a run carried on differs: $(size "$work/once.bin") and $(size "$work/twice.bin") bytes"

exit $((faults > 0))
