#!/usr/bin/env python3
"""The grade of the move that each position's player made, ours against the judge's at a deep depth.

    played.py LINES... --positions FILE [--depth 20]

Each LINES file is the error output of a `judge hint` run on the positions of FILE, a set that records the move
played next (`played MOVE`). Our grade of that move is the one that the result line carries, as the game grades it
from the twenty lines (a move outside them a blunder); it does not depend on the judge's depth of that run, so a run
with a shallow `--grade-depth` serves. The judge (one thread, a fresh table each search) first finds its best move at
--depth, then scores that move and the played one together in one search of that depth, so that the two are measured
alike; the played move's drop below the best gets the game's grades (120, 900). This costs two searches a position
in place of an analysis of every legal move. Prints the agreement of each LINES file and each position where the
grades part, with whether the move was among our twenty lines.
"""

import argparse
import subprocess

LIMITS = (120, 900)
CLAMP = 2000
JUDGE = "/usr/games/stockfish"


def grade(drop):
    return "BLUNDER" if drop >= LIMITS[1] else "MISTAKE" if drop >= LIMITS[0] else "NORMAL"


class Judge:
    def __init__(self):
        self.process = subprocess.Popen([JUDGE], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.send("uci")
        self.until("uciok")
        self.send("setoption name Threads value 1")
        self.send("setoption name Hash value 32")

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def until(self, word):
        while not (line := self.process.stdout.readline()).startswith(word):
            if not line:
                raise RuntimeError("the judge ended")

    def analyse(self, position, depth, lines, moves=()):
        """The best `lines` moves at `depth` as (move, score), best first, only among `moves` if given."""
        self.send("ucinewgame")
        self.send(f"setoption name MultiPV value {lines}")
        self.send("isready")
        self.until("readyok")
        self.send(position)
        self.send(f"go depth {depth}" + (" searchmoves " + " ".join(moves) if moves else ""))
        found = {}
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the judge ended")
            words = line.split()
            if not words:
                continue
            if words[0] == "bestmove":
                break
            if words[0] != "info" or "pv" not in words or "lowerbound" in words or "upperbound" in words:
                continue
            at = words.index("score")
            kind, value = words[at + 1], int(words[at + 2])
            score = (CLAMP if value > 0 else -CLAMP) if kind == "mate" else max(-CLAMP, min(CLAMP, value))
            rank = int(words[words.index("multipv") + 1]) if "multipv" in words else 1
            found[rank] = (words[words.index("pv") + 1], score)
        return [found[rank] for rank in sorted(found)]


def read_positions(path):
    """The position command and the played move of each position, in the order of the result lines' indices."""
    positions = []
    for line in open(path):
        if line.startswith("#") or not line.strip():
            continue
        words = line.split()
        rest = words[7:]
        played = rest[rest.index("played") + 1] if "played" in rest else None
        end = rest.index("played") if played else len(rest)
        moves = rest[rest.index("moves") + 1 : end] if "moves" in rest else []
        command = "position fen " + " ".join(words[1:7]) + (" moves " + " ".join(moves) if moves else "")
        positions.append((words[0], command, played))
    return positions


def read_ours(path):
    """Of each result line: the index, our grade of the played move and whether it was among the twenty lines."""
    ours = {}
    for line in open(path):
        words = line.split()
        if len(words) < 10 or words[0] != "hint" or "/" in words[1]:
            continue
        fields = line.split("|")
        played, grade_ = fields[-1].split()[:2]
        if played == "-":
            continue
        lines = [entry.split(":")[0] for entry in fields[-2].split()[1:]]
        ours[int(words[1])] = (played, grade_, played in lines)
    return ours


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lines", nargs="+")
    parser.add_argument("--positions", required=True)
    parser.add_argument("--depth", type=int, default=20)
    arguments = parser.parse_args()

    positions = read_positions(arguments.positions)
    runs = [(path, read_ours(path)) for path in arguments.lines]
    judge = Judge()
    theirs = {}
    for index in sorted(set().union(*(ours.keys() for _, ours in runs))):
        _, command, played = positions[index]
        best = judge.analyse(command, arguments.depth, 1)[0]
        scores = dict(judge.analyse(command, arguments.depth, 2, [best[0], played])) if played != best[0] else {}
        drop = max(0, scores[best[0]] - scores[played]) if scores else 0
        theirs[index] = (grade(drop), drop)

    for path, ours in runs:
        misses = [index for index in sorted(ours) if ours[index][1] != theirs[index][0]]
        print(f"\n{path}: our grade of the played move agrees with the judge's depth {arguments.depth} on "
              f"{len(ours) - len(misses)} of {len(ours)}\n")
        print("| position | kind | move | ours | the judge's | the judge's drop | among the twenty lines |")
        print("|---|---|---|---|---|---|---|")
        for index in misses:
            played, grade_, listed = ours[index]
            print(f"| {index + 1} | {positions[index][0]} | {played} | {grade_} | {theirs[index][0]} | "
                  f"{theirs[index][1]} cp | {'yes' if listed else 'no'} |")


if __name__ == "__main__":
    main()
