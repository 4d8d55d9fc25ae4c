#!/usr/bin/env bash
# disagreements.py searches each line alone in the position that the set's line leads to: the move that a set may
# give as played next is no move on the way there.
set -uo pipefail
versus=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/set.txt" << 'SET'
history rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves e2e4 e7e6 d2d4 d7d5 b1c3 g8f6 c1g5 d5e4 g5f6 g7f6 c3e4 f6f5 e4g3 c7c5 f1b5 b8c6 g1e2 d8a5 e2c3 f8g7 b5c6 b7c6 played e1g1
SET
echo 'hint 0 history e1g1 1.0 d1f3 e1g1 0 75 77 | 2 0 0 0 0 0 0 0 0 | 10 84 | -156 e1g1:-79:-188 g3h5:-86:-173 d1f3:-163:-156 | e1g1 NORMAL NORMAL' > "$work/lines.err"
python3 "$(dirname "$0")/../../tools/benchmarks/judge/disagreements.py" "$work/lines.err" --positions "$work/set.txt" \
    --engine "$versus" --alone "$work/alone" > "$work/out" || { cat "$work/out"; exit 1; }
cat "$work/alone"
# Both lines after the first have a score of their own.
test "$(awk '$3 ~ /^-?[0-9]+$/' "$work/alone" | wc -l)" -eq 2
