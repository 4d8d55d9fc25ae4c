#!/usr/bin/env python3
"""Fits the stretch of the engine's reported scores (`ReportedScore`) to the judge's grades, and checks it elsewhere.

    stretch.py FIT_LINES... [--check LINES ...] [--made-with K,A,SLOPE] [--now K,A,SLOPE] [--on score|drop]
               [--try K,A,SLOPE ...] [--top N] [--draws N]

Each LINES file is the error output of `judge hint` (its `hint` result lines, each ending with the judge's best score
and the twenty lines as MOVE:OURS:JUDGE'S). Our reported scores are taken back to the search's own centipawns through
the stretch that the build had (--made-with; 1.4,225,0.4 is the engine's: seven fifths up to 225, two fifths beyond;
builds before it had 1.5,175,0.6; where the build reported several scores alike, the least of them), and every shape
"K up to A, SLOPE beyond" of a grid is graded again with the game's thresholds (120 and 900 below line 1, ours;
below its best, the judge's) on the lines of all the FIT_LINES files together. With --on drop the shape stretches
each line's drop from line 1 instead of its score (line 1 as --now reports it, each other line that less its
stretched drop). The grid's shapes are ranked by the mean agreement of all twenty lines under each shape and its
neighbours in the grid (one step of K, A or SLOPE either way), so that the choice lies inside a plateau and not on
one lucky point; the best of that ranking is the fitted shape. It prints the --top shapes, then the engine's own
(--now, by default --made-with, always on the score), the fitted shape and each of --try, with the agreement of all
twenty lines and of lines 2 to 20 by kind of position on every file, and for each file the gain of all twenty over
--now with its 95 % range from the positions resampled (--draws, 2,000; the same draws for both shapes, so paired).
Fit on some sets and read the gain on the --check files, which chose nothing.
"""

import argparse
import functools
import itertools
import random
from fractions import Fraction

DECIDED = 2000  # the judge's tool clamps our scores here
MATE_BOUND = 19000
KINDS = ("game", "history", "tactic")
GRID = (
    (1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0),
    (50, 75, 100, 125, 150, 175, 200, 225, 250, 300, 400),
    (0.2, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.8, 0.9, 1.0),
)


def shape(text):
    k, a, slope = (float(word) for word in text.split(","))
    return k, int(a), slope


@functools.lru_cache(maxsize=None)
def fractions(k, slope):
    k, slope = Fraction(str(k)), Fraction(str(slope))
    return k.numerator, k.denominator, slope.numerator, slope.denominator


def stretched(size, k, a, slope):
    """As the engine reckons it, in whole numbers: 1.4 is 7/5, and 45 centipawns are stretched to 63, not 62.99."""
    k_over, k_under, slope_over, slope_under = fractions(k, slope)
    if size <= a:
        return size * k_over // k_under
    return a * k_over // k_under + (size - a) * slope_over // slope_under


def reported(score, k, a, slope):
    if abs(score) > MATE_BOUND:
        return score
    value = stretched(abs(score), k, a, slope)
    return -value if score < 0 else value


def search_scores(made_with):
    """The least search score that the build reported as each reported score, for the range that matters."""
    found = {}
    for score in range(-6000, 6001):
        found.setdefault(reported(score, *made_with), score)
    return lambda value: value if abs(value) > MATE_BOUND else found.get(value, value)


def read(path, to_search):
    """Each position's kind, the judge's best score and its lines as (our search's score, the judge's score), in the
    order of the positions' numbers (a run's workers finish them in any order), so that draws repeat."""
    items = []
    for line in open(path, encoding="utf-8"):
        if not line.startswith("hint ") or " | " not in line:
            continue
        parts = line.split(" | ")
        kind = parts[0].split()[2]
        words = parts[3].split()
        lines = [tuple(int(field) for field in word.rsplit(":", 2)[1:]) for word in words[1:]]
        index = int(parts[0].split()[1])
        items.append((index, kind, int(words[0]), [(to_search(own), judges) for own, judges in lines]))
    return [item[1:] for item in sorted(items)]


def grade(drop):
    return 2 if drop >= 900 else 1 if drop >= 120 else 0


def on_score(stretch):
    def report(scores):
        return [reported(score, *stretch) for score in scores]

    return report


def on_drop(stretch, now):
    """Line 1 as the engine reports it now, each other line that less its stretched drop; mates as found."""

    def report(scores):
        first = reported(scores[0], *now)
        if abs(scores[0]) > MATE_BOUND:
            return [first] + [reported(score, *now) for score in scores[1:]]
        return [first] + [
            score if abs(score) > MATE_BOUND else max(-MATE_BOUND, first - stretched(scores[0] - score, *stretch))
            for score in scores[1:]
        ]

    return report


def tallies(items, report):
    """For each position, (its kind, lines agreeing, lines 2 to 20 agreeing, lines)."""
    out = []
    for kind, best, lines in items:
        ours = [max(-DECIDED, min(DECIDED, value)) for value in report([own for own, _ in lines])]
        agreeing = [grade(ours[0] - ours[index] if index else 0) == grade(best - judges)
                    for index, (_, judges) in enumerate(lines)]
        out.append((kind, sum(agreeing), sum(agreeing[1:]), len(lines)))
    return out


def figures(counts):
    """The agreement of all twenty lines, of lines 2 to 20, and of lines 2 to 20 by kind."""
    def share(rows, field, less):
        total = sum(row[3] - less for row in rows)
        return 100 * sum(row[field] for row in rows) / total if total else float("nan")

    result = {"all": share(counts, 1, 0), "2-20": share(counts, 2, 1)}
    for kind in KINDS:
        result[kind] = share([row for row in counts if row[0] == kind], 2, 1)
    return result


def named(point):
    return f"{point[0]} up to {point[1]}, then {point[2]}"


def columns(found):
    """A row's agreement of all twenty lines, of lines 2 to 20, and of lines 2 to 20 by kind."""
    kinds = " / ".join(f"{found[kind]:.1f}" for kind in KINDS)
    return f"{found['all']:.1f} | {found['2-20']:.1f} | {kinds}"


def gain(base, other, draws, seed=1):
    """The gain of all twenty lines' agreement, in points, and its 95 % range from the positions resampled."""
    def share(rows, picks):
        return 100 * sum(rows[i][1] for i in picks) / sum(rows[i][3] for i in picks)

    everyone = range(len(base))
    rnd = random.Random(seed)
    spread = []
    for _ in range(draws):
        picks = [rnd.randrange(len(base)) for _ in everyone]
        spread.append(share(other, picks) - share(base, picks))
    spread.sort()
    low, high = spread[int(0.025 * draws)], spread[int(0.975 * draws) - 1]
    return share(other, everyone) - share(base, everyone), low, high


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("fit_lines", nargs="+")
    parser.add_argument("--check", action="extend", nargs="+", default=[])
    parser.add_argument("--made-with", type=shape, default=(1.4, 225, 0.4))
    parser.add_argument("--now", type=shape)
    parser.add_argument("--on", choices=("score", "drop"), default="score")
    parser.add_argument("--try", dest="tries", type=shape, action="append", default=[])
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--draws", type=int, default=2000)
    options = parser.parse_args()
    now = options.now or options.made_with
    to_search = search_scores(options.made_with)
    sets = {path: read(path, to_search) for path in options.fit_lines + options.check}
    fitted_on = [item for path in options.fit_lines for item in sets[path]]
    family = on_score if options.on == "score" else lambda stretch: on_drop(stretch, now)

    grid = {point: figures(tallies(fitted_on, family(point)))["all"] for point in itertools.product(*GRID)}

    def smoothed(point):
        near = [point]
        for axis, values in enumerate(GRID):
            place = values.index(point[axis])
            for step in (-1, 1):
                if 0 <= place + step < len(values):
                    near.append(point[:axis] + (values[place + step],) + point[axis + 1:])
        return sum(grid[p] for p in near) / len(near)

    ranked = sorted(grid, key=lambda point: (-smoothed(point), -grid[point]))
    print(f"fitted on {len(fitted_on)} positions of {', '.join(options.fit_lines)}, the {options.on}'s stretch\n")
    print("| shape | all twenty, with its neighbours | all twenty | lines 2 to 20 | from games / with history / "
          "tactical |\n|---|---|---|---|---|")
    for point in ranked[: options.top]:
        print(f"| {named(point)} | {smoothed(point):.2f} | {columns(figures(tallies(fitted_on, family(point))))} |")

    shapes = [(f"fitted, {options.on}", family(ranked[0]), ranked[0])]
    shapes += [(f"tried, {options.on}", family(point), point) for point in options.tries]
    print("\n| shape | set | all twenty | lines 2 to 20 | from games / with history / tactical | all twenty's gain "
          "over the engine's (95 % range) |\n|---|---|---|---|---|---|")
    for path, items in sets.items():
        base = tallies(items, on_score(now))
        print(f"| the engine's, {named(now)} | {path} | {columns(figures(base))} | |")
        for name, report, point in shapes:
            counts = tallies(items, report)
            point_gain, low, high = gain(base, counts, options.draws)
            print(f"| {name} {named(point)} | {path} | {columns(figures(counts))} | "
                  f"{point_gain:+.1f} ({low:+.1f} to {high:+.1f}) |")


if __name__ == "__main__":
    main()
