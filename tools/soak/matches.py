#!/usr/bin/env python3
"""No lost move: rated matches between two games whose links are cut, delayed and stalled, and which are paused."""

import json
import threading
import time
from collections import namedtuple
from functools import partial

from link import Link
from player import WAYS_ON, Player
from processes import Program, Run, expect, together, wait_for
from table import Table

ENDINGS = ["CHECKMATE", "RESIGNATION", "DRAW_BY_DRAW_OFFERED", "DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE",
           "TIMER_EXPIRED"]
ENDING_WEIGHTS = [6, 6, 4, 3, 1]
FAULTS = [Link.cut, Link.delay, Link.stall, Link.lose_requests, Link.lose_replies, Player.freeze]
FAULTS_PER_MATCH = 3
START_LATENCY = 0.08  # Draws the start's messages out, so that a fault can fall between any two.
FOOLS_MATES = [["f2f3", "e7e5", "g2g4", "d8h4"], ["e2e4", "f7f6", "d2d4", "g7g5", "d1h5"]]
KNIGHTS_DANCE = ["g1f3", "g8f6", "f3g1", "f6g8"] * 3
LONGEST_OPENING = 8  # Too short for a promotion.

# The ending comes after the moves, and `actor` (0 is White) brings it about. Faults are keyed by their step: a ply,
# or the number of plies for the ending.
Plan = namedtuple("Plan", "moves fen ending actor winner faults")


def invent_moves(rules, chance, ending):
    """Random legal moves, then those that the ending needs. Returns None if the two do not go together."""
    finale = {"CHECKMATE": chance.choice(FOOLS_MATES), ENDINGS[3]: KNIGHTS_DANCE}.get(ending, [])
    rules.ask("fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")
    moves = []
    for move in [None] * (chance.choice([0, 2, 4]) if finale else chance.randint(2, LONGEST_OPENING)) + finale:
        legal = rules.ask("moves")["moves"]
        if not legal or move not in legal + [None]:
            return None
        moves.append(move or chance.choice(legal))
        rules.ask(f"play {moves[-1]}")
        if (state := rules.ask("state"))["threefold"]:
            break
    fits = (state["end"] == "CHECKMATE", state["threefold"]) == (ending == "CHECKMATE", finale is KNIGHTS_DANCE)
    return moves if fits else None


def make_plan(rules, chance, ending, longest_fault):
    while not (moves := invent_moves(rules, chance, ending)):
        pass
    to_move, last_mover = len(moves) % 2, 1 - len(moves) % 2
    anyone = chance.randrange(2)
    actor, winner = {"CHECKMATE": (last_mover, last_mover), "TIMER_EXPIRED": (to_move, last_mover),
                     "RESIGNATION": (anyone, 1 - anyone), ENDINGS[3]: (last_mover, None)}.get(ending, (anyone, None))
    # Most can go wrong around the end, so one fault is always there.
    steps = [len(moves) - chance.randrange(2)] + [chance.randrange(len(moves)) for _ in range(FAULTS_PER_MATCH - 1)]
    faults = {step: (chance.randrange(2), chance.choice(FAULTS), chance.uniform(0.2, longest_fault),
                     chance.uniform(0, 0.5)) for step in steps}
    return Plan(moves, rules.ask("state")["fen"], ending, actor, winner, faults)


class Side:
    """One player's half of a plan."""

    def __init__(self, player, color, plan, run):
        self.player, self.color, self.plan, self.run = player, color, plan, run
        self.fault = None

    def play(self):
        """Returns the match as this player saw it end."""
        player, moves = self.player, self.plan.moves
        for ply in range(len(moves) + 1):
            player.until(lambda: len(player.match()["turns"]) >= ply, f"move {ply} of {moves}")
            self.suffer(ply)
            if ply < len(moves) and ply % 2 == self.color:
                player.play(ply, moves[ply], by_drag=ply % 3 == 0)
                if ply == len(moves) - 1 and self.plan.ending == ENDINGS[3]:
                    player.tap_until(lambda: len(player.match()["turns"]) > ply, "drawYesButton")
        player.tap_until(lambda: player.match()["end"], *self.buttons_to_end())
        return {**player.match(), "fen": player.state()["fen"]}

    def buttons_to_end(self):
        if self.color != self.plan.actor:
            return ["drawOfferAcceptButton"]
        return {"RESIGNATION": ["resignButton", "menuButton"],
                "DRAW_BY_DRAW_OFFERED": ["offerDrawButton", "menuButton"]}.get(self.plan.ending, [])

    def suffer(self, step):
        victim, fault, seconds, lead = self.plan.faults.get(step, [None] * 4)
        if victim != self.color:
            return
        self.recover()
        self.player.note(f"{fault.__name__} for {seconds:.1f} s")
        self.run.count(f"faults: {fault.__name__}")
        if fault is Player.freeze:
            return self.player.freeze(seconds)
        self.fault = threading.Timer(lead, fault, [self.player.link, seconds])
        self.fault.start()

    def recover(self):
        """Faults back to back would add up to an absence for which the seat is rightly given away."""
        if self.fault:
            self.fault.join()
            self.player.ask("wait 1")
            self.player.until(lambda: not self.player.state()["reconnecting"], "the link to come back")


def play_match(table, plan, run):
    earlier = table.server.documents("matches")
    coins = {player.id: player.balances()["coins"] for player in table.players}
    players = table.meet(minutes=1 if plan.ending == "TIMER_EXPIRED" else 5)
    sides = [Side(player, color, plan, run) for color, player in enumerate(players)]
    for player in players:
        player.note(plan)
    white, black = together(*(side.play for side in sides))

    winner = "" if plan.winner is None else players[plan.winner].id
    expect(white["turns"], black["turns"], "the turns with their clock times")
    for seen in (white, black):
        expect([turn[:4] for turn in seen["turns"]], plan.moves, "the moves")
        expect((seen["fen"], seen["end"], seen["winner"]), (plan.fen, plan.ending, winner), "the end")

    matches = table.server.documents("matches")
    expect(matches.keys() - earlier.keys(), {white["id"]}, "the server's new matches")
    record = matches[white["id"]]
    expect((record["ended"], record["winnerId"]), (True, winner), "the server's result")
    for side in record["sides"]:
        net = 0 if not winner else side["betValue"] if side["playerId"] == winner else -side["betValue"]
        expect(table.server.balances(side["playerId"])["coins"], coins[side["playerId"]] + net, "the coins")

    table.both(Player.go_to_lobby)
    together(*(side.recover for side in sides))
    table.expect_servers_balances()


def disturb_start(table, chance, run):
    """A fault while the two meet. They may play each other, a bot or nobody, but no bet may go astray."""
    victim, fault = chance.choice(table.players), chance.choice(FAULTS)
    seconds, lead = chance.uniform(0.2, run.options.fault), chance.uniform(0, 1.5)
    earlier = table.server.documents("matches")

    def suffer():
        time.sleep(lead)
        victim.note(f"{fault.__name__} for {seconds:.1f} s, {lead:.2f} s into the search")
        fault(victim if fault is Player.freeze else victim.link, seconds)

    def give_up(player):
        player.tap_until(player.is_in_lobby, "resignButton", *WAYS_ON, "menuButton")

    table.both(lambda player: player.choose_time(5))
    for player in table.players:
        player.link.latency = START_LATENCY
    table.both(Player.start_search)
    suffer()
    for player in table.players:
        player.link.restore()
    table.both(give_up)
    wait_for(lambda: all(match["ended"] for match in table.server.documents("matches").values()), "every match to end")
    table.expect_servers_balances()
    for match_id in (matches := table.server.documents("matches")).keys() - earlier.keys():
        opponent = "human" if matches[match_id]["room"] else "bot"
        run.count(f"starts: {opponent} match, {json.loads(matches[match_id]['endData'])['gameEndReason']}")


def main():
    run = Run(__doc__, matches=dict(type=int, default=200), tables=dict(type=int, default=16, help="played at once"),
              starts=dict(type=int, default=0, help="searches with a fault of their own, after the matches"),
              fault=dict(type=float, default=11, help="the longest fault, in seconds"),
              ending=dict(choices=ENDINGS, help="of every match"))
    options = run.options

    def play_at_table(number, folder, chance, keep):
        rules = keep(Program("rules-probe"))
        table = Table(folder, keep)
        for _ in range(number, options.matches, options.tables):
            ending = options.ending or chance.choices(ENDINGS, ENDING_WEIGHTS)[0]
            plan = make_plan(rules, chance, ending, options.fault)
            play_match(table, plan, run)
            print(f"{folder.name}: {ending} after {' '.join(plan.moves)}", flush=True)
            run.count("matches")
            run.count(f"matches: {ending}")
            run.count("moves", len(plan.moves))
        for _ in range(number, options.starts, options.tables):
            disturb_start(table, chance, run)
            run.count("starts")
        table.both(Player.restart)
        table.finish()

    run.attempt_all({f"table-{n}": partial(play_at_table, n) for n in range(options.tables)})


if __name__ == "__main__":
    main()
