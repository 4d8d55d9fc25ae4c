#!/usr/bin/env bash
# versus --tune fits the positions of several sample files together, plays games only for the first, and refuses
# a file whose records are not positions of its own layout.
set -uo pipefail
versus=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fail() {
    echo "FAILED: $1"
    faults=$((faults + 1))
}
# The positions and games that a run reports, as "POSITIONS GAMES".
counted() {
    sed -n 's/^\([0-9]*\) positions of \([0-9]*\) games.*/\1 \2/p' "$1"
}
fit=(--tune --nodes 400 --per-game 4 --jobs 1 --steps 10 --pull 0)

"$versus" "${fit[@]}" --games 2 --samples "$work/a.bin" > /dev/null 2> "$work/a.log" || fail "the first games: $(cat "$work/a.log")"
"$versus" "${fit[@]}" --games 2 --seed 2 --samples "$work/b.bin" > /dev/null 2> "$work/b.log" || fail "the second games: $(cat "$work/b.log")"
read -r a games_a < <(counted "$work/a.log")
read -r b games_b < <(counted "$work/b.log")
[[ $games_a == 2 && $games_b == 2 && $a -gt 0 && $b -gt 0 ]] || fail "two games each: $(counted "$work/a.log"), $(counted "$work/b.log")"
size_a=$(stat -c %s "$work/a.bin")
size_b=$(stat -c %s "$work/b.bin")

"$versus" "${fit[@]}" --games 0 --samples "$work/a.bin" --samples "$work/b.bin" > "$work/both.out" 2> "$work/both.log" ||
    fail "both files: $(cat "$work/both.log")"
[[ $(counted "$work/both.log") == "$((a + b)) 4" ]] ||
    fail "both files hold $((a + b)) positions of 4 games, the run read: $(counted "$work/both.log")"
[[ $(tr -cd , < "$work/both.out" | wc -c) -gt 100 ]] || fail "no weights printed: $(cat "$work/both.out")"
[[ $(stat -c %s "$work/a.bin") == "$size_a" && $(stat -c %s "$work/b.bin") == "$size_b" ]] ||
    fail "a fit of what the files hold wrote into them"

# A record of another layout reads as noise: the run stops on it and says where.
head -c 4096 /dev/urandom > "$work/other.bin"
if "$versus" "${fit[@]}" --games 0 --samples "$work/a.bin" --samples "$work/other.bin" > /dev/null 2> "$work/other.log"; then
    fail "a file of noise was fitted"
fi
grep -q "other.bin: record 0 is no position of this build's layout" "$work/other.log" || fail "noise: $(cat "$work/other.log")"

exit $((faults > 0))
