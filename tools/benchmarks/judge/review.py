#!/usr/bin/env python3
"""Finds the moves that cost our top level its games against the judge.

    review.py MATCH_LINES --openings FILE --engine VERSUS [--depth 18] [--jobs 3] [--drop 80] [--games all|lost]

MATCH_LINES holds the "match ..." lines of `judge match` (its standard output or its error output). For each game
that we did not win, the judge (stockfish, one thread) scores every position after the opening to a fixed depth, and
each of our moves whose score for us falls by `--drop` centipawns or more, or that turns a won position (+150) into
an even one (+50 or less), is listed with what the judge saw (its best move, its score and line) and what our engine
makes of the position at the top level's depth 12 with ten lines (`VERSUS --engine`, on fixed work): its ten moves and
scores, and the line that it expects after its move (its own replies, each a ply shallower). Scores are centipawns
for the side that moved; a mate in N counts as 10,000 - N. Scores beyond 500 either way are held at 500 when the
drop is measured, so that a won game that stays won, or a lost one that stays lost, is not listed.
"""

import argparse
import concurrent.futures
import json
import re
import shutil
import subprocess
import sys

MATE = 10_000
HELD = 500
WON = 150
EVEN = 50


class Uci:
    """One engine in a child process, spoken to line by line."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def position(self, moves):
        self.send("position startpos moves " + " ".join(moves) if moves else "position startpos")

    def read_until(self, prefix):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the engine closed its output")
            line = line.rstrip("\n")
            lines.append(line)
            if line.startswith(prefix):
                return lines

    def close(self):
        try:
            self.send("quit")
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait(timeout=10)


class Judge(Uci):
    def __init__(self, hash_mb):
        program = shutil.which("stockfish") or "/usr/games/stockfish"
        super().__init__([program])
        self.send("uci")
        self.read_until("uciok")
        self.send("setoption name Threads value 1")
        self.send(f"setoption name Hash value {hash_mb}")
        self.send("isready")
        self.read_until("readyok")

    def fen(self, moves):
        self.position(moves)
        self.send("d")
        return next(text[5:] for text in self.read_until("Fen: ") if text.startswith("Fen: "))

    def analyse(self, moves, depth):
        """The score for the side to move, the best move and the line, at `depth`."""
        self.position(moves)
        self.send(f"go depth {depth}")
        score, line = None, []
        for text in self.read_until("bestmove"):
            words = text.split()
            if words[0] == "info" and "score" in words and "pv" in words and "upperbound" not in words and \
                    "lowerbound" not in words:
                at = words.index("score")
                value = int(words[at + 2])
                score = value if words[at + 1] == "cp" else (MATE - abs(value)) * (1 if value > 0 else -1)
                line = words[words.index("pv") + 1:]
            if words[0] == "bestmove":
                best = words[1] if len(words) > 1 else "(none)"
        if score is None:
            # No legal move: mated or stalemated.
            return None, best, []
        return score, best, line


class Ours(Uci):
    """Our engine as the top level plays: ten lines, the game's contempt, on fixed work so that depth 12 finishes."""

    def __init__(self, program, lines, contempt, draw_clock):
        super().__init__([program, "--engine"])
        for option, value in (("MultiPV", lines), ("Contempt", contempt), ("DrawClock", draw_clock),
                              ("Nodes", 1_000_000_000)):
            self.send(f"setoption name {option} value {value}")

    def go(self, moves, depth):
        self.send("ucinewgame")
        self.position(moves)
        self.send(f"go depth {depth}")
        options, scores = [], []
        for text in self.read_until("bestmove"):
            if text.startswith("moveOptions,"):
                options = text.split(",")[1:]
            if text.startswith("moveScores,"):
                scores = [int(value) for value in text.split(",")[1:]]
        return list(zip(options, scores))

    def line(self, moves, first, depth, plies):
        """The moves that our engine expects after `first`: each side's reply, searched a ply less deep each time."""
        line = [first]
        for ply in range(1, plies):
            found = self.go(moves + line, max(1, depth - ply))
            if not found:
                break
            line.append(found[0][0])
        return line


def read_games(path):
    games = []
    with open(path) as lines:
        for text in lines:
            words = text.split()
            if len(words) < 8 or words[0] != "match":
                continue
            games.append({"elo": int(words[1]), "game": int(words[2]), "colour": words[3],
                          "points": None if words[4] == "-" else float(words[4]), "reason": words[5],
                          "moves": words[8:]})
    return games


def read_openings(path):
    with open(path) as lines:
        return [text.split() for text in lines if text.strip() and not text.startswith("#")]


def held(score):
    return max(-HELD, min(HELD, score))


def review_game(game, options, openings):
    judge = Judge(options.hash)
    moves = game["moves"]
    start = len(openings[(game["game"] // 2) % len(openings)])
    ours = 0 if game["colour"] == "white" else 1
    # Scores for the side to move in each position from the end of the opening on.
    scored = {}
    for ply in range(start, len(moves) + 1):
        scored[ply] = judge.analyse(moves[:ply], options.depth)

    found = []
    for ply in range(start, len(moves)):
        if ply % 2 != ours:
            continue
        before, best, judge_line = scored[ply]
        after_for_them, _, refutation = scored[ply + 1]
        if before is None:
            continue
        # A move that ends the game is worth its result: the judge knows neither the rules' draws nor a game's end.
        if ply + 1 == len(moves):
            after = MATE if game["reason"] == "CHECKMATE" else 0
        else:
            after = -after_for_them if after_for_them is not None else 0
        drop = held(before) - held(after)
        if drop >= options.drop or (before >= WON and after <= EVEN):
            found.append({"ply": ply, "fen": judge.fen(moves[:ply]), "move": moves[ply], "before": before,
                          "after": after, "drop": drop, "judge_best": best, "judge_line": judge_line[:8],
                          "refutation": refutation[:8]})

    judge.close()
    if found and options.engine:
        engine = Ours(options.engine, options.lines, options.contempt, options.draw_clock)
        for item in found:
            view = engine.go(moves[:item["ply"]], options.our_depth)
            item["ours"] = view
            item["ours_played_rank"] = next((rank for rank, (move, _) in enumerate(view) if move == item["move"]), None)
            item["ours_on_judge_best"] = next((score for move, score in view if move == item["judge_best"]), None)
            if view:
                item["our_line"] = engine.line(moves[:item["ply"]], view[0][0], options.our_depth, options.plies)
        engine.close()
    trajectory = [scored[ply][0] if (ply % 2 == ours) or scored[ply][0] is None else -scored[ply][0]
                  for ply in range(start, len(moves) + 1)]
    return {**game, "opening": start, "losses": found, "scores": trajectory}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("match")
    parser.add_argument("--openings", required=True)
    parser.add_argument("--engine", help="a build's versus program, whose engine's view is shown")
    parser.add_argument("--depth", type=int, default=18)
    parser.add_argument("--hash", type=int, default=64)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--drop", type=int, default=80)
    parser.add_argument("--games", choices=["lost", "all"], default="lost",
                        help="lost: every game that we did not win")
    parser.add_argument("--our-depth", type=int, default=12)
    parser.add_argument("--lines", type=int, default=10)
    parser.add_argument("--contempt", type=int, default=100)
    parser.add_argument("--draw-clock", type=int, default=150)
    parser.add_argument("--plies", type=int, default=6, help="the length of our engine's expected line")
    options = parser.parse_args()

    openings = read_openings(options.openings)
    games = [game for game in read_games(options.match)
             if options.games == "all" or (game["points"] is not None and game["points"] < 1)]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = [pool.submit(review_game, game, options, openings) for game in games]
        for future in concurrent.futures.as_completed(futures):
            print(json.dumps(future.result()), flush=True)


if __name__ == "__main__":
    sys.exit(main())
