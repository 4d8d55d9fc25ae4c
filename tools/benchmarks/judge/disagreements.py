#!/usr/bin/env python3
"""Where the twenty lines' grades part from the judge's: each disagreement of lines 2 to 20 in a class.

    disagreements.py LINES --positions FILE --engine VERSUS --alone CACHE [--within W ...]

LINES is the error output of `judge hint` (its `hint` result lines, each ending with the judge's best score and the
twenty lines as MOVE:OURS:JUDGE'S), made from the positions of FILE. Each of lines 2 to 20 is first searched alone
by our engine (`VERSUS --engine`): the position after the move, to depth 11 so that the line has line 1's depth of
12, from an empty table, without the clock, contempt 0 and the scores as reported, as the hint's lines are. The
results go to CACHE (one "INDEX MOVE SCORE NODES" a line, the score for the side to move at the root), which a later
run reads instead of searching again; keep one CACHE for each LINES file.

Each disagreement of lines 2 to 20 is put in the first class that fits: tied with line 1; a mate or a decided score
(1,900 or more, ours or the judge's, of the line, of line 1 or the judge's best); the judge's drop within 30 cp of a
grade's limit (120 and 900); our line 1 not the judge's best, and the judge's drop from its score of our line 1
grading as we do; the horizon (the line searched alone grades as the judge does); our drop within 30 cp of a limit;
the evaluation (the rest). Each class counts the drops that we make too small (ours the lower grade) and too large,
and the kinds of position. Then: how many lines the search alone sets right and how many it sets wrong, and for each
--within W (0, 15, 30, 60 and all by default) the grades of all twenty lines if those lines whose drop lies within W
of a limit took the score of their search alone, with the nodes that those searches took.
"""

import argparse
import subprocess
from collections import Counter, defaultdict

LIMITS = (120, 900)
DECIDED = 1900
CLAMP = 2000  # the judge's tool clamps our scores here
KINDS = ("game", "history", "tactic")
CLASSES = (
    "tied with line 1",
    "a mate or decided score",
    "the judge's drop within 30 cp of a limit",
    "our line 1 not the judge's best, the judge's drop from it grades as we do",
    "the horizon: searched alone, the line grades as the judge does",
    "our drop within 30 cp of a limit",
    "the evaluation",
)


def grade(drop):
    return 2 if drop >= LIMITS[1] else 1 if drop >= LIMITS[0] else 0


def distance(drop):
    return min(abs(drop - limit) for limit in LIMITS)


def clamped(score):
    return max(-CLAMP, min(CLAMP, score))


def positions(path):
    """Each position's kind, FEN and the moves that lead to the position searched, as `judge` reads the file."""
    items = []
    for line in open(path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        words = line.split()
        moves = words[8:] if len(words) > 7 and words[7] == "moves" else []
        # A set may end a line with the move that its player made next, which is no move of the way there.
        if "played" in moves:
            moves = moves[: moves.index("played")]
        items.append((words[0], " ".join(words[1:7]), moves))
    return items


def results(path):
    """Each position's kind, the judge's best score and the lines as (move, ours, the judge's), by its number."""
    found = {}
    for line in open(path, encoding="utf-8"):
        if not line.startswith("hint ") or " | " not in line:
            continue
        parts = line.split(" | ")
        words = parts[3].split()
        lines = [(move, int(ours), int(judges)) for move, ours, judges in (w.rsplit(":", 2) for w in words[1:])]
        found[int(parts[0].split()[1])] = (parts[0].split()[2], int(words[0]), lines)
    return found


def search_alone(engine, items, found, cache):
    known = {}
    try:
        for line in open(cache, encoding="utf-8"):
            index, move, score, nodes = line.split()
            known[(int(index), move)] = (None if score == "none" else int(score), int(nodes))
    except FileNotFoundError:
        pass
    wanted = [(index, move) for index, (_, _, lines) in sorted(found.items()) for move, _, _ in lines[1:]]
    if all(key in known for key in wanted):
        return known
    process = subprocess.Popen([engine, "--engine"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(command):
        process.stdin.write(command + "\n")
        process.stdin.flush()

    for option in ("SearchScores value false", "DrawClock value 150", "MultiPV value 1", "Contempt value 0"):
        send("setoption name " + option)
    with open(cache, "a", encoding="utf-8") as out:
        for index, move in wanted:
            if (index, move) in known:
                continue
            kind, fen, moves = items[index]
            if kind != found[index][0]:
                raise SystemExit(f"position {index} is a {kind} position in the file, a {found[index][0]} one in LINES")
            send("ucinewgame")
            send(f"position fen {fen} moves {' '.join(moves + [move])}")
            send("go depth 11 nodes 2000000000")
            send("echo done")
            score, nodes = None, 0
            while (answer := process.stdout.readline().strip()) != "done":
                if answer.startswith("moveScores,") and answer != "moveScores,":
                    score = -int(answer.split(",")[1])
                elif answer.startswith("info depth"):
                    nodes = int(answer.split()[-1])
            known[(index, move)] = (score, nodes)
            out.write(f"{index} {move} {'none' if score is None else score} {nodes}\n")
            out.flush()
    process.stdin.close()
    process.wait()
    return known


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("lines")
    parser.add_argument("--positions", required=True)
    parser.add_argument("--engine", required=True)
    parser.add_argument("--alone", required=True)
    parser.add_argument("--within", type=int, action="append")
    options = parser.parse_args()
    found = results(options.lines)
    alone = search_alone(options.engine, positions(options.positions), found, options.alone)

    counts, small, by_kind = Counter(), Counter(), defaultdict(Counter)
    lines = mended = broken = 0
    for index, (kind, best, listed) in sorted(found.items()):
        _, first, judges_first = listed[0]
        for move, ours, judges in listed[1:]:
            lines += 1
            our_grade, their_grade = grade(first - ours), grade(best - judges)
            deeper = alone[(index, move)][0]
            deeper_agrees = deeper is not None and grade(first - clamped(deeper)) == their_grade
            mended += our_grade != their_grade and deeper_agrees
            broken += our_grade == their_grade and not deeper_agrees
            if our_grade == their_grade:
                continue
            if ours == first:
                kind_of = 0
            elif any(abs(score) >= DECIDED for score in (ours, first, judges, judges_first, best)):
                kind_of = 1
            elif distance(best - judges) <= 30:
                kind_of = 2
            elif judges_first < best and grade(judges_first - judges) == our_grade:
                kind_of = 3
            elif deeper_agrees:
                kind_of = 4
            elif distance(first - ours) <= 30:
                kind_of = 5
            else:
                kind_of = 6
            counts[kind_of] += 1
            small[kind_of] += our_grade < their_grade
            by_kind[kind][kind_of] += 1

    total = sum(counts.values())
    print(f"{options.lines}: {total} of {lines} lines 2 to 20 part from the judge ({100 * (lines - total) / lines:.1f} % "
          f"agree); {sum(small.values())} drops too small, {total - sum(small.values())} too large\n")
    print("| class | lines | too small / too large | " + " / ".join(KINDS) + " |\n|---|---|---|---|")
    for number, name in enumerate(CLASSES):
        kinds = " / ".join(str(by_kind[kind][number]) for kind in KINDS)
        print(f"| {name} | {counts[number]} | {small[number]} / {counts[number] - small[number]} | {kinds} |")
    print(f"\nSearched alone, the lines set right: {mended}; set wrong: {broken}.\n")

    print("| lines searched alone: those within W of a limit | all twenty agree | lines | their nodes |\n|---|---|---|---|")
    for within in options.within or (-1, 15, 30, 60, 100_000):
        agree = count = taken = nodes = 0
        for index, (kind, best, listed) in found.items():
            first = listed[0][1]
            for place, (move, ours, judges) in enumerate(listed):
                count += 1
                drop = first - ours
                if place and distance(drop) <= within and alone[(index, move)][0] is not None:
                    drop = first - clamped(alone[(index, move)][0])
                    taken += 1
                    nodes += alone[(index, move)][1]
                agree += grade(drop) == grade(best - judges)
        label = "none" if within < 0 else "all" if within >= 100_000 else within
        print(f"| {label} | {100 * agree / count:.1f} % | {taken} | {nodes / 1e6:.1f} M |")


if __name__ == "__main__":
    main()
