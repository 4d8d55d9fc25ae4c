#!/usr/bin/env python3
"""Every way that a rated match between two games can end, brought about once by the room's master and once by the
other player. Both must see the same moves, clocks and end, the server must have one start and one report, and the
bet of 100 must net +100, 0 or -100, also after a restart."""

import json
import re
import time
from functools import partial

from player import Player
from processes import PATIENCE_SECONDS, Program, Run, expect, together
from table import Table

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
OPENING = ["e2e4", "e7e5"]
# Black completes a repetition of the start; after a first move of White's, White completes one.
DANCE = ["g1f3", "g8f6", "f3g1", "f6g8"] * 2
DANCE_AFTER_E4 = ["e2e4"] + ["g8f6", "g1f3", "f6g8", "f3g1"] * 2
# White mates, or Black.
FOOLS_MATES = [["e2e4", "f7f6", "d2d4", "g7g5", "d1h5"], ["f2f3", "e7e5", "g2g4", "d8h4"]]
CLAIM_DIALOGS = ("MULTIPLAYER_FIFTY_MOVE_DRAW_DLG", "MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG")
BET = 100
IDLE_SECONDS = 120  # The server's setting "autoResignTimeout"; a warning comes then, and the end 30 s later.
COLORS = {"WHITE": 0, "BLACK": 1}
CLOCKS = ("playerClock/clockText", "opponentClock/clockText")


def squares(fen):
    """The pieces of a position by square, such as {"e1": "K"}."""
    board = {}
    for row, line in enumerate(fen.split()[0].split("/")):
        column = 0
        for letter in line:
            if letter.isdigit():
                column += int(letter)
            else:
                board["abcdefgh"[column] + str(8 - row)] = letter
                column += 1
    return board


def is_capture(board, move):
    piece, target = board[move[:2]], board.get(move[2:4])
    return target is not None or (piece in "Pp" and move[0] != move[2])


def is_quiet(board, move):
    return board[move[:2]] not in "Pp" and move[2:4] not in board


def readable(fen):
    """The probe reads at most two digits of the fifty-move count, which is all that a single move needs."""
    fields = fen.split()
    fields[4] = str(min(int(fields[4]), 99))
    return " ".join(fields)


def shown(milliseconds):
    """A clock's text, which counts a started second as a whole one."""
    seconds = (milliseconds + 999) // 1000 if milliseconds > 0 else 0
    return f"{seconds // 60:02}:{seconds % 60:02}"


def owner(letter):
    return 0 if letter.isupper() else 1


class Rules:
    """rules-probe, for the lines that the players are to play."""

    def __init__(self, keep):
        self.probe = keep(Program("rules-probe"))

    def ask(self, command):
        return self.probe.ask(command)

    def after(self, moves):
        """The state after each move of the line."""
        self.ask(f"fen {START}")
        states = []
        for move in moves:
            self.ask(f"play {move}")
            states.append(self.ask("state"))
        return states

    def at(self, fen):
        self.ask(f"fen {readable(fen)}")
        return self.ask("moves")["moves"]

    def play_from(self, fen, move):
        self.ask(f"fen {readable(fen)}")
        self.ask(f"play {move}")
        return self.ask("state")

    def quiet_walk(self, chance, prefix, quiet_plies):
        """The prefix, then quiet moves of pieces that never repeat a position, until a fifty-move claim."""
        while True:
            states = self.after(prefix)
            fen, moves, seen = states[-1]["fen"], list(prefix), set()
            for _ in range(quiet_plies):
                board = squares(fen)
                options = [m for m in self.at(fen) if is_quiet(board, m)]
                chance.shuffle(options)
                for move in options:
                    state = self.play_from(fen, move)
                    if " ".join(state["fen"].split()[:4]) not in seen and state["end"] == "NONE":
                        break
                else:
                    break
                moves.append(move)
                fen = state["fen"]
                seen.add(" ".join(fen.split()[:4]))
            else:
                return moves

    def strip(self, chance, bare, attempts=8):
        """A short line after which `bare` (0 is White) has only its king, and the other is to move."""
        best = None
        for _ in range(attempts):
            line = self.try_to_strip(chance, bare, best and len(best))
            if line and (best is None or len(line) < len(best)):
                best = line
        return best

    def try_to_strip(self, chance, bare, longest):
        fen, moves = START, []
        while not longest or len(moves) < longest:
            board = squares(fen)
            mover = 0 if fen.split()[1] == "w" else 1
            pieces = [s for s, letter in board.items() if owner(letter) == bare and letter not in "Kk"]
            if not pieces and mover != bare:
                return moves
            legal = [m for m in self.at(fen) if len(m) == 4]  # A promotion would need the piece chosen.
            chance.shuffle(legal)
            if mover != bare:
                legal.sort(key=lambda m: not is_capture(board, m))
            else:
                legal.sort(key=lambda m: not self.hangs(fen, m, bare))
            for move in legal:
                state = self.play_from(fen, move)
                if state["end"] == "NONE":
                    break
            else:
                return None
            moves.append(move)
            fen = state["fen"]
            if len(moves) > 160:
                return None
        return None

    def hangs(self, fen, move, bare):
        """Whether the move leaves the other side a capture of one of the bare side's pieces."""
        after = self.play_from(fen, move)["fen"]
        board = squares(after)
        return any(is_capture(board, m) and board[m[2:4]] not in "Kk" for m in self.at(after)
                   if m[2:4] in board)


class Match:
    """One rated match from the meeting to the lobby."""

    def __init__(self, table, minutes):
        self.table = table
        self.marks = [player.profile.joinpath("log").stat().st_size for player in table.players]
        self.coins = {player.id: player.balances()["coins"] for player in table.players}
        table.both(lambda player: choose_bet(player, BET))
        self.white, self.black = table.meet(minutes)
        self.id = self.white.match()["id"]
        self.record = table.server.documents("matches")[self.id]
        self.master = next(p for p in table.players if p.id == self.record["sides"][0]["playerId"])
        self.guest = next(p for p in table.players if p is not self.master)

    def side(self, color):
        return (self.white, self.black)[color]

    def color(self, player):
        return COLORS[player.match()["color"]]

    def play(self, moves, drags=(), answers=None, states=None):
        """Plays the line; where a move makes a draw claimable, its mover and then the other answer in turn."""
        answers = answers or {}
        for ply, move in enumerate(moves):
            mover, other = self.side(ply % 2), self.side(1 - ply % 2)
            mover.play(ply, move, by_drag=ply in drags)
            claimable = states and (states[ply]["fifty"] or states[ply]["threefold"])
            for answer, player in zip(answers.get(ply, [False, False]) if claimable else [], (mover, other)):
                answer_claim(player, answer)
                if answer:
                    return
        self.table.both(lambda p: p.until(lambda: len(p.match()["turns"]) >= len(moves), "the last move"))

    def expect_end(self, reason, winner):
        """Both saw the same end; the server holds it, once started and once reported, with the bet settled."""
        ends = self.table.both(lambda p: p.until(lambda: p.match()["end"] and p.match(), "the end"))
        fens = self.table.both(lambda p: p.state()["fen"])
        expect(ends[0]["turns"], ends[1]["turns"], "the turns with their clock times")
        expect(fens[0], fens[1], "the last position")
        winner_id = winner.id if winner else ""
        for seen in ends:
            expect((seen["id"], seen["end"], seen["winner"]), (self.id, reason, winner_id), "the end")

        record = self.table.server.documents("matches")[self.id]
        expect((record["ended"], record["winnerId"]), (True, winner_id), "the server's result")
        # Each shows its own clock first. After a move the turn has fixed them; otherwise the server has.
        clocks = self.table.both(lambda p: [p.get(name, "text") for name in CLOCKS])
        expect(clocks[0], clocks[1][::-1], "the stopped clocks on both screens")
        fixed = json.loads(record["endData"]).get("clocks")
        for player, seen in zip(self.table.players, clocks) if fixed else ():
            expect(seen, [shown(fixed[player.id]), shown(fixed[other(self, player).id])],
                   f"{player.profile.name}'s clocks as the server fixed them")
        for side in record["sides"]:
            expect(side["betValue"], BET, "the bet")
        logs = "".join(p.profile.joinpath("log").read_bytes()[mark:].decode(errors="replace")
                       for p, mark in zip(self.table.players, self.marks))
        sent = [line for line in logs.splitlines() if line.startswith("<color=white>VL: SEND [")]
        expect(sum('\\"op\\":\\"startChallenge\\"' in line or '"op":"startChallenge"' in line for line in sent), 1,
               "the starts of the match")
        expect(sum('"op":"endChallenge"' in line and self.id in line for line in sent), 1, "the reports of its end")

        self.table.both(Player.go_to_lobby)
        self.table.expect_servers_balances()
        for player in self.table.players:
            net = 0 if not winner else BET if player is winner else -BET
            expect(player.balances()["coins"], self.coins[player.id] + net, f"{player.profile.name}'s coins")
        return ends


def choose_bet(player, amount):
    player.go_to_lobby()

    def is_shown():
        shown = int(re.sub(r"\D", "", player.get("CareerCardView/bettingValue", "text")) or 0)
        if shown != amount:
            player.tap_any("CareerCardView/minusButton" if shown > amount else "CareerCardView/plusButton")
        return shown == amount

    player.until(is_shown, f"a bet of {amount}")


def answer_claim(player, accept):
    player.until(lambda: player.state()["view"] in CLAIM_DIALOGS, "the draw claim")
    player.tap_until(lambda: player.state()["view"] not in CLAIM_DIALOGS,
                     "drawYesButton" if accept else "drawNoButton")


def other(match, player):
    return match.guest if player is match.master else match.master


def checkmate(table, rules, chance, actor_role):
    """The actor mates with a dragged move."""
    match = Match(table, 5)
    actor = getattr(match, actor_role)
    moves = FOOLS_MATES[match.color(actor)]
    expect(rules.after(moves)[-1]["end"], "CHECKMATE", "the end of the line")
    match.play(moves, drags={len(moves) - 1})
    match.expect_end("CHECKMATE", actor)


def resignation(table, rules, chance, actor_role):
    match = Match(table, 5)
    actor = getattr(match, actor_role)
    match.play(OPENING)
    actor.resign()
    match.expect_end("RESIGNATION", other(match, actor))


def resignation_before_a_move(table, rules, chance, actor_role):
    """The actor resigns before either has moved, while the other's link lags, so that the two games' clocks run
    apart."""
    match = Match(table, 5)
    actor = getattr(match, actor_role)
    lagging = other(match, actor)

    def resign_while_lagging():
        time.sleep(4.5)
        actor.resign()

    together(lambda: lagging.link.delay(12), resign_while_lagging)
    ends = match.expect_end("RESIGNATION", lagging)
    expect(ends[0]["turns"], [], "the moves")
    fixed = json.loads(table.server.documents("matches")[match.id]["endData"]).get("clocks")
    expect(sorted(fixed or {}), sorted(p.id for p in table.players), "the players whose clocks the server fixed")


def agreed_draw(table, rules, chance, actor_role):
    match = Match(table, 5)
    actor = getattr(match, actor_role)
    match.play(OPENING)
    together(lambda: actor.tap_until(lambda: actor.match()["end"], "offerDrawButton", "menuButton"),
             lambda: other(match, actor).tap_until(lambda: other(match, actor).match()["end"],
                                                   "drawOfferAcceptButton"))
    match.expect_end("DRAW_BY_DRAW_OFFERED", None)


def claim(match, rules, actor, moves, reject_first):
    """The actor makes the move that allows the claim. It claims at once, or first passes the claim up after a
    dragged move, as the other does after that, and then claims with its next move."""
    states = rules.after(moves)
    claimable = [ply for ply, state in enumerate(states) if state["fifty"] or state["threefold"]]
    first = claimable[0]
    expect(first % 2, match.color(actor), "the colour of the move that allows the claim")
    if not reject_first:
        match.play(moves[:first + 1], answers={first: [True]}, states=states)
        return
    expect(claimable[:3], [first, first + 1, first + 2], "the claimable moves")
    answers = {first: [False, False], first + 1: [False, False], first + 2: [True]}
    match.play(moves[:first + 3], drags={first}, answers=answers, states=states)


def threefold(table, rules, chance, actor_role, reject_first=False):
    match = Match(table, 5)
    actor = getattr(match, actor_role)
    moves = DANCE if match.color(actor) else DANCE_AFTER_E4
    moves = moves + moves[len(moves) - 8:][:2]
    claim(match, rules, actor, moves, reject_first)
    match.expect_end("DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE", None)


def fifty_moves(table, rules, chance, actor_role, reject_first=False):
    match = Match(table, 5)
    actor = getattr(match, actor_role)
    prefix = ["e2e4", "e7e5"] + ["d2d4"] * (1 - match.color(actor))
    moves = rules.quiet_walk(chance, prefix, 102)
    claim(match, rules, actor, moves, reject_first)
    match.expect_end("DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE", None)


def flag_against_a_lone_king(table, rules, chance, actor_role):
    """The actor's flag falls while the other has nothing but its king."""
    match = Match(table, 1)
    actor = getattr(match, actor_role)
    moves = rules.strip(chance, 1 - match.color(actor))
    actor.note(f"stripped after {' '.join(moves)}")
    expect(any(state["fifty"] or state["threefold"] for state in rules.after(moves)), False, "a claimable draw")
    match.play(moves)
    match.expect_end("DRAW_BY_INSUFFICIENT_MATERIAL", None)


def idle(table, rules, chance, actor_role):
    """The actor never moves, is warned, and resigns by itself; games shorter than ten minutes are not watched."""
    match = Match(table, 10)
    actor = getattr(match, actor_role)
    match.play(OPENING[:2 - match.color(actor)])
    time.sleep(IDLE_SECONDS - PATIENCE_SECONDS / 2)
    actor.until(lambda: "Auto-resign" in " ".join(actor.texts()), "the warning")
    match.expect_end("RESIGNATION", other(match, actor))


ENDINGS = {
    "checkmate": checkmate,
    "resignation": resignation,
    "resignation_before_a_move": resignation_before_a_move,
    "agreed_draw": agreed_draw,
    "threefold": threefold,
    "threefold_passed_up": partial(threefold, reject_first=True),
    "fifty_moves": fifty_moves,
    "fifty_moves_passed_up": partial(fifty_moves, reject_first=True),
    "flag_against_a_lone_king": flag_against_a_lone_king,
    "idle": idle,
}


def main():
    run = Run(__doc__, only=dict(nargs="+", choices=ENDINGS, default=list(ENDINGS)),
              tables=dict(type=int, default=4, help="played at once"))

    def play_at_table(names, folder, chance, keep):
        rules = Rules(keep)
        table = Table(folder, keep)
        for name in names:
            for role in ("master", "guest"):
                table.players[0].note(f"{name} by the {role}")
                table.players[1].note(f"{name} by the {role}")
                ENDINGS[name](table, rules, chance, role)
                run.count(f"{name} by the {role}")
        before = table.both(Player.balances)
        table.both(Player.restart)
        expect(table.both(Player.balances), before, "the balances after a restart")
        table.finish()

    names = run.options.only
    groups = [names[n::run.options.tables] for n in range(min(run.options.tables, len(names)))]
    run.attempt_all({f"table-{n}": partial(play_at_table, group) for n, group in enumerate(groups)})


if __name__ == "__main__":
    main()
