#!/usr/bin/env python3
"""Fits the stretch of the engine's reported scores (`ReportedScore`) to the judge's grades.

    stretch.py HINT_LINES [--made-with K,A,SLOPE] [--try K,A,SLOPE ...] [--top N]

HINT_LINES is the error output of `judge hint` (its `hint` result lines, each ending with the judge's best score and
the twenty lines as MOVE:OURS:JUDGE'S). Our reported scores are taken back to the search's own centipawns through
the stretch that the build had (--made-with; 1.5,175,0.6 is the engine's: half as much again up to 175, three fifths
beyond), and every shape "K up to A, SLOPE beyond" of a grid is graded again with the game's thresholds (120 and 900
below line 1, ours; below its best, the judge's). It prints the best shapes, then each of --try, with the agreement
of all twenty lines and of lines 2 to 20, the latter by kind of position.
"""

import argparse
import itertools

DECIDED = 2000  # the judge's tool clamps our scores here
MATE_BOUND = 19000
KINDS = ("game", "history", "tactic")


def shape(text):
    k, a, slope = (float(word) for word in text.split(","))
    return k, int(a), slope


def reported(score, k, a, slope):
    size = abs(score)
    if size > MATE_BOUND:
        return score
    value = int(size * k) if size <= a else int(a * k) + int((size - a) * slope)
    return -value if score < 0 else value


def search_scores(made_with):
    """The least search score that the build reported as each reported score, for the range that matters."""
    found = {}
    for score in range(-6000, 6001):
        found.setdefault(reported(score, *made_with), score)
    return lambda value: value if abs(value) > MATE_BOUND else found.get(value, value)


def read(path):
    items = []
    for line in open(path, encoding="utf-8"):
        if not line.startswith("hint ") or " | " not in line:
            continue
        parts = line.split(" | ")
        kind = parts[0].split()[2]
        words = parts[3].split()
        lines = [tuple(int(field) for field in word.rsplit(":", 2)[1:]) for word in words[1:]]
        items.append((kind, int(words[0]), lines))
    return items


def grade(drop):
    return 2 if drop >= 900 else 1 if drop >= 120 else 0


def agreement(items, stretch):
    """The agreement of each group, with our lines' scores in `items` already the search's own."""
    tally = {}
    for kind, best, lines in items:
        ours = [max(-DECIDED, min(DECIDED, reported(own, *stretch))) for own, _ in lines]
        for index, (_, judges) in enumerate(lines):
            agrees = grade(ours[0] - ours[index] if index else 0) == grade(best - judges)
            keys = ["all"] + (["2-20", kind] if index else [])
            for key in keys:
                count = tally.setdefault(key, [0, 0])
                count[0] += agrees
                count[1] += 1
    return {key: 100 * agreeing / total for key, (agreeing, total) in tally.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("hint_lines")
    parser.add_argument("--made-with", type=shape, default=(1.5, 175, 0.6))
    parser.add_argument("--try", dest="tries", type=shape, action="append", default=[])
    parser.add_argument("--top", type=int, default=10)
    options = parser.parse_args()
    to_search = search_scores(options.made_with)
    items = [
        (kind, best, [(to_search(own), judges) for own, judges in lines])
        for kind, best, lines in read(options.hint_lines)
    ]

    def row(stretch, figures):
        kinds = " / ".join(f"{figures.get(kind, float('nan')):.1f}" for kind in KINDS)
        return f"| {stretch[0]} up to {stretch[1]}, then {stretch[2]} | {figures['all']:.1f} | {figures['2-20']:.1f} | {kinds} |"

    print(f"{len(items)} positions\n")
    print("| stretch | all twenty | lines 2 to 20 | from games / with history / tactical |\n|---|---|---|---|")
    grid = itertools.product(
        (1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 2.0),
        (50, 75, 100, 125, 150, 175, 200, 250, 300, 400),
        (0.4, 0.5, 0.55, 0.6, 0.65, 0.7, 0.8, 0.9, 1.0),
    )
    results = sorted(((agreement(items, stretch), stretch) for stretch in grid), key=lambda r: -r[0]["2-20"])
    for figures, stretch in results[: options.top]:
        print(row(stretch, figures))
    for stretch in options.tries:
        print(row(stretch, agreement(items, stretch)))


if __name__ == "__main__":
    main()
