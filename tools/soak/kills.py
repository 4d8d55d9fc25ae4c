#!/usr/bin/env python3
"""No lost data: the game, with its embedded server, is killed at random moments and restarts with all it had saved."""

import threading
import time
from contextlib import contextmanager
from functools import partial

from player import WAYS_ON, Player
from processes import Database, Died, Failure, Program, Run, expect, write_json

KILLS_PER_PROFILE = 5
SWITCHES = ["soundRow", "musicRow", "autoQueenRow"]
PACK, PACK_COINS, PACK_GEMS = "CoinPack1", 1000, 10
# Pieces are moved on the queen's wing only, and not for long, so that the computer has no mate.
QUIET_FILES = "abc"
LAST_MOVE_NUMBER = 8
COMPUTER_SECONDS = 8  # Of virtual time, in which the computer has surely moved.


class Saved:
    """What must be there after a kill. A change that was under way may be there instead, but not half of it."""

    def __init__(self, **facts):
        self.possible = {name: [value] for name, value in facts.items()}

    def __getitem__(self, name):
        return self.possible[name][-1]

    @contextmanager
    def changing(self, name, value):
        self.possible[name].append(value)
        yield
        self.possible[name] = [value]

    def check(self, name, found):
        if found not in self.possible[name]:
            raise Failure(f"{name}: {found!r} after the kill, but it was one of {self.possible[name]}")
        self.possible[name] = [found]


class Victim:
    """A player who shops, changes settings and plays the computer until the game is killed."""

    def __init__(self, folder, chance, keep, run):
        self.chance, self.run = chance, run
        self.rules = keep(Program("rules-probe"))
        self.database = Database(folder / "server")
        write_json(folder / "server" / "rules.json", {"startingGems": 5000})
        started = time.monotonic()
        self.player = keep(Player(folder))
        self.id = self.player.sign_in()
        self.start_seconds = time.monotonic() - started
        self.player.quit()
        self.database.skip_introduction()
        self.player.launch()
        self.saved = Saved(**self.look())

    def look(self):
        player = self.player
        player.go_to_lobby()
        expect(player.state()["player"], self.id, "the account")
        expect(list(self.database.documents("players")), [self.id], "the server's accounts")
        expect(player.balances(), self.database.balances(self.id), "the balances")
        facts = {"balances": player.balances(), **{row: player.setting(row) for row in SWITCHES}, "game": None}
        self.find_computer_card()
        if player.texts("CPUCardView/playButton") == ["Resume"]:
            facts["game"] = self.open_game()
            self.leave_game()
        return facts

    def kill_and_check(self):
        """One kill in four comes during the start."""
        player = self.player
        is_starting = self.chance.random() < 0.25
        if is_starting:
            player.quit()
            player.launch()
        seconds = self.start_seconds * self.chance.uniform(0, 1 if is_starting else 2)
        threading.Timer(seconds, player.game.process.kill).start()
        activity = player.go_to_lobby
        try:
            while True:
                activity()
                activity = self.chance.choice([self.shop, self.change_a_setting, self.play])
        except Died:
            expect(player.game.process.wait(), -9, "the exit code")
        self.run.count("kills")
        self.run.count(f"kills during: {'start' if activity == player.go_to_lobby else activity.__name__}")
        player.launch()
        for name, found in self.look().items():
            self.saved.check(name, found)

    def shop(self):
        before = self.saved["balances"]
        after = {**before, "coins": before["coins"] + PACK_COINS, "gems": before["gems"] - PACK_GEMS}
        self.player.go_to_lobby()
        self.player.open("SHOP", "shopButton")
        with self.saved.changing("balances", after):
            self.player.tap(PACK)
            self.player.until_view("PURCHASE_SUCCESS_DLG")
        self.run.count("purchases")

    def change_a_setting(self):
        row = self.chance.choice(SWITCHES)
        state = "On" if self.saved[row] == "Off" else "Off"
        self.player.go_to_lobby()
        with self.saved.changing(row, state):
            self.player.switch(row, state)
            self.save()
        self.run.count("settings saved")

    def play(self):
        player = self.player
        self.find_computer_card()
        fen = self.open_game()
        self.rules.ask(f"fen {fen}")
        moves = [move for move in self.rules.ask("moves")["moves"] if move[0] in QUIET_FILES and len(move) == 4]
        if moves and int(fen.split()[-1]) < LAST_MOVE_NUMBER:
            player.move(self.chance.choice(moves))
            player.ask(f"wait {COMPUTER_SECONDS}")
            self.run.count("moves against the computer", player.state()["fen"] != fen)
        with self.saved.changing("game", player.state()["fen"]):
            self.chance.choice([self.save, self.leave_game])()
        self.leave_game()

    def save(self):
        for command in ("pause", "wait 0.5", "resume"):
            self.player.ask(command)

    def find_computer_card(self):
        def is_in_front():
            self.player.go_to_lobby()
            if self.player.can_tap("CPUCardView/playButton"):
                return True
            self.player.ask("drag 320 512 220 512")
            self.player.ask("wait 0.5")

        self.player.until(is_in_front, "the computer's card")

    def open_game(self):
        """Returns the position with the player to move."""
        self.player.open("CPU", "startButton", "CPUCardView/playButton")
        self.player.ask(f"wait {COMPUTER_SECONDS}")
        return self.player.state()["fen"]

    def leave_game(self):
        self.player.tap_until(self.player.is_in_lobby, "saveAndExitButton", "menuButton", *WAYS_ON)
        self.player.ask("wait 0.5")


def main():
    run = Run(__doc__, kills=dict(type=int, default=100), jobs=dict(type=int, default=2, help="games run at once"))

    def kill_in_turn(job, folder, chance, keep):
        for count, _ in enumerate(range(job, run.options.kills, run.options.jobs)):
            if count % KILLS_PER_PROFILE == 0:
                if count:
                    victim.player.quit()
                victim = Victim(folder / f"profile-{count}", chance, keep, run)
            victim.kill_and_check()
        victim.player.quit()

    run.attempt_all({f"job-{job}": partial(kill_in_turn, job) for job in range(run.options.jobs)})


if __name__ == "__main__":
    main()
