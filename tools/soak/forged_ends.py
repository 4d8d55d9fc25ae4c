#!/usr/bin/env python3
"""A flood of forged ends of games against the computer beside honest ones, on a `quorvex-server`. Each flooding
account has opened a game at level 1 and sends, from two threads of its own, one made-up end after another: the
computer's moves of an honest game up to a point, then random legal moves, so that each costs the referee the
engine's time up to the forged move. Meanwhile honest accounts end a won game, one a second; each must be answered,
accepted and paid. Prints the honest ends' latencies and what the flood was answered."""

import http.client
import json
import random
import shutil
import threading
import time

from processes import Program, Run, Server

# Black mates level 1, which plays white: 17 of its moves, each among those it could choose.
HONEST_WIN = ("h2h3 e7e5 c2c3 d7d5 d1b3 g8f6 c3c4 d5c4 b3a3 f8a3 g2g3 a3e7 h3h4 b8c6 f1h3 c6d4 a2a3 d4c2 e1f1 c2a1 "
              "f2f3 a1b3 h1h2 c8h3 h2g2 h3g2 f1f2 g2h1 f2e1 b3c1 e1f2 d8d4 f2e1 d4g1").split()
START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
PAY = {"currency": "CN", "amount": 50, "reason": "computerGame", "level": 1}


class Client:
    """One account's connection, kept alive."""

    def __init__(self, port, device=None, ticket=None):
        self.port = port
        self.connection = http.client.HTTPConnection("127.0.0.1", port, timeout=120)
        self.ticket = ticket
        if device:
            answer = self.call("/account/LoginWithDevice", {"deviceId": device, "createAccount": True, "country": "NO"})
            self.ticket = answer["data"]["sessionTicket"]

    def call(self, path, body):
        """The status and the answer."""
        headers = {"Content-Type": "application/json"}
        if self.ticket:
            headers["X-Session-Ticket"] = self.ticket
        for attempt in range(2):
            try:
                self.connection.request("POST", path, json.dumps(body), headers)
                response = self.connection.getresponse()
                self.status = response.status
                return json.loads(response.read() or b"{}")
            except (ConnectionError, http.client.HTTPException):
                # The server closes a connection that has been idle for long.
                self.connection.close()
                self.connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=120)
                if attempt:
                    raise

    def open_game(self):
        answer = self.call("/function/ChallengeOp", {"data": {"op": "startCpuGame", "level": 1, "playerColor": "black"}})
        return answer["data"]["challengeId"]

    def end(self, game, moves, reason, player_wins):
        answer = self.call("/account/AddCurrency", {**PAY, "gameId": game, "moves": moves, "gameEndReason": reason,
                                                    "playerWins": player_wins})
        return self.status, "balance" in answer.get("data", {})


def forged_games(count, chance):
    """Honest openings, each of an even length, that go on by random moves: the computer's first forged move is
    no move of its level."""
    probe = Program("rules-probe")
    games = []
    while len(games) < count:
        moves = HONEST_WIN[:2 * chance.randrange(0, 15)]
        probe.ask(f"fen {START}")
        for move in moves:
            probe.ask(f"play {move}")
        for _ in range(chance.randrange(4, 16)):
            legal = probe.ask("moves")["moves"]
            if not legal:
                break
            move = chance.choice(legal)
            probe.ask(f"play {move}")
            moves = moves + [move]
        games.append(moves)
    probe.close()
    return games


def main():
    run = Run(__doc__, accounts={"type": int, "default": 80}, threads={"type": int, "default": 2, "help": "a flooder"},
              honest={"type": int, "default": 30}, games={"type": int, "default": 3000})
    options = run.options
    chance = random.Random(options.seed)
    games = forged_games(options.games, chance)
    server = Server(run.folder)
    try:
        flooders = [Client(server.port, f"flooder {n}") for n in range(options.accounts)]
        honest = [Client(server.port, f"honest {n}") for n in range(options.honest)]
        opened = {client.ticket: client.open_game() for client in flooders + honest}
        # The flood's threads take connections of their own, within those of one address.
        for client in flooders:
            client.connection.close()
        # The computer's moves of the longest game take it a second each.
        time.sleep(32)

        stop = threading.Event()
        answers, lock = {}, threading.Lock()

        def flood(owner, seed):
            client = Client(server.port, ticket=flooders[owner].ticket)
            pick = random.Random(seed)
            while not stop.is_set():
                status, paid = client.end(opened[client.ticket], pick.choice(games), "RESIGNATION", False)
                with lock:
                    key = "paid" if paid else status
                    answers[key] = answers.get(key, 0) + 1

        threads = [threading.Thread(target=flood, args=(owner, owner * options.threads + n), daemon=True)
                   for owner in range(options.accounts) for n in range(options.threads)]
        for thread in threads:
            thread.start()
        time.sleep(5)
        started = time.monotonic()
        latencies, failures = [], []
        for client in honest:
            before = time.monotonic()
            status, paid = client.end(opened[client.ticket], HONEST_WIN, "CHECKMATE", True)
            latencies.append(time.monotonic() - before)
            if not paid:
                failures.append(status)
            time.sleep(max(0.0, 1 - latencies[-1]))
        flooding = time.monotonic() - started
        stop.set()
        for thread in threads:
            thread.join()

        latencies.sort()
        at = lambda share: latencies[min(len(latencies) - 1, int(share * len(latencies)))]
        print(f"{len(latencies)} honest ends in {flooding:.0f} s of flood: p50 {at(0.5):.2f} s, "
              f"p99 {at(0.99):.2f} s, worst {latencies[-1]:.2f} s; not paid: {failures or 'none'}")
        print(f"the flood's {len(threads)} threads over {options.accounts} accounts were answered: "
              + ", ".join(f"{count} {what}" for what, count in sorted(answers.items(), key=str)))
        with open("/proc/loadavg") as load:
            print(f"load {load.read().split()[0]}")
    finally:
        server.close()
    if failures:
        print(f"the server's folder is kept: {run.folder}")
        raise SystemExit(1)
    shutil.rmtree(run.folder)


if __name__ == "__main__":
    main()
