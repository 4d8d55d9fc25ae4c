"""A person at a `drive` process: everything is done by taps and drags."""

import re
import signal
import time
from contextlib import suppress

from processes import POLL_SECONDS, Failure, Program, Refused, expect, wait_for, write_json

PLAY_BUTTON = "CareerCardView/playButton"

# The way past whatever stands between a player and the lobby, best first.
WAYS_ON = ["closeAdButton", "closeReviewButton", "declineButton", "continueButton", "collectButton", "okButton",
           "closeButton", "skipButton", "homeButton", "SettingsView/backButton"]


class Player:
    """A returning player with a profile folder, on a shared server if a port is given."""

    def __init__(self, profile, port=None):
        self.profile = profile
        self.arguments = ["--profile", profile] + (["--server", f"http://127.0.0.1:{port}"] if port else [])
        self.is_on_real_time = port is not None
        write_json(profile / "preferences.json", {"pellacor.gdpr.terms_and_conditions": "1", "launch_counter": "9",
                                                  "puzzleTime": str(2**62)})
        self.launch()

    def launch(self):
        self.game = Program("drive", self.arguments, self.profile / "log")

    def quit(self):
        self.ask("quit")
        expect(self.game.process.wait(), 0, f"the exit code after {self.game.log}")

    def restart(self):
        self.quit()
        self.launch()
        self.go_to_lobby()

    def close(self):
        if self.game.process.poll() is None:
            with suppress(Failure):
                self.ask(f"shot {self.profile / 'last.png'}")
        self.game.close()

    def note(self, text):
        with open(self.profile / "log", "a") as log:
            print(time.strftime("%H:%M:%S >"), text, file=log)

    def ask(self, command):
        if command.split()[0] not in ("state", "match", "nodes", "wait"):
            self.note(command)
        return self.game.ask(command)

    def state(self):
        return self.ask("state")

    def match(self):
        return self.ask("match")["match"] or {"id": "", "running": False, "mayMove": False, "end": ""}

    def balances(self):
        state = self.state()
        return {key: state[key] for key in ("coins", "gems", "rating")}

    def until(self, condition, what):
        def check():
            if not self.is_on_real_time:
                self.ask(f"wait {POLL_SECONDS}")
            return condition()

        try:
            return wait_for(check, what, pause=POLL_SECONDS if self.is_on_real_time else 0)
        except Failure as failure:
            if type(failure) is Failure:
                failure.add_note(f"{self.profile.name}: {self.state()}, {self.match()}, {self.controls()}")
            raise

    def until_view(self, view):
        self.until(lambda: self.state()["view"] == view, view)

    def get(self, path, key):
        return self.ask(f"get {path} {key}")["value"]

    def controls(self):
        return [node["path"] for node in self.ask("nodes")["nodes"] if node["tappable"]]

    def texts(self, name=""):
        return [node["text"] for node in self.ask("nodes")["nodes"] if not name or is_named(node["path"], name)]

    def can_tap(self, name):
        return any(is_named(path, name) for path in self.controls())

    def tap_any(self, *names):
        """Taps the first of the names that a finger can reach, and returns it."""
        controls = self.controls()
        for name in names:
            if any(is_named(path, name) for path in controls):
                with suppress(Refused):  # It may have gone since.
                    self.ask(f"tap {name}")
                    return name
        return None

    def tap(self, *names):
        for name in names:
            self.until(lambda: self.tap_any(name), name)

    def tap_until(self, condition, *names):
        """A tap is lost if its button slides away or is covered under the finger, so it is repeated."""
        self.until(lambda: condition() or (self.tap_any(*names) and False), f"the effect of {names}")

    def open(self, view, *names):
        self.tap_until(lambda: self.state()["view"] == view, *names, *WAYS_ON)

    def is_in_lobby(self):
        state = self.state()
        return state["view"] == "LOBBY" and not state["reconnecting"] and self.can_tap("settingsButton")

    def sign_in(self):
        """Returns the player's id once the splash screen has gone."""
        self.until(self.is_loaded, "the sign-in")
        return self.state()["player"]

    def go_to_lobby(self):
        self.sign_in()
        self.tap_until(self.is_in_lobby, *WAYS_ON)

    def is_loaded(self):
        with suppress(Refused):  # There is no player before the game's context is made.
            return self.state()["view"] not in ("NONE", "SPLASH")

    def setting(self, row):
        self.open("SETTINGS", "settingsButton")
        return self.until(lambda: self.texts(f"{row}/stateText"), row)[0]

    def switch(self, row, state):
        self.tap_until(lambda: self.setting(row) == state, f"{row}/toggle")

    def choose_time(self, minutes):
        self.open("SELECT_TIME_MODE", PLAY_BUTTON)

        def is_shown():
            shown = int(re.match(r"\d+", self.get("SelectTimeModeView/options", "text"))[0])
            if shown != minutes:
                self.tap_any("increaseButton" if shown < minutes else "decreaseButton")
            return shown == minutes

        self.until(is_shown, f"{minutes} minutes")

    def start_search(self):
        self.tap_until(lambda: self.state()["view"] != "SELECT_TIME_MODE", "startButton")

    def move(self, move, by_drag=False):
        if by_drag:
            self.ask(f"drag {move[:2]} {move[2:4]}")
        else:
            self.ask(f"tap {move[:2]}")
            self.ask(f"tap {move[2:4]}")

    def play(self, ply, move, by_drag=False):
        """Makes an online move when its turn comes. Once it is on the board it is never made again."""
        def is_my_turn():
            match = self.match()
            return match["mayMove"] and len(match["turns"]) == ply and self.state()["fen"]

        def is_made():
            # While the game reconnects, its board is covered.
            if not self.state()["reconnecting"]:
                self.move(move, by_drag)
            return self.state()["fen"] != before

        before = self.until(is_my_turn, f"the turn to play {move}")
        self.until(is_made, f"{move} to be made")

    def resign(self):
        self.tap_until(lambda: not self.match()["running"], "resignButton", "menuButton")

    def freeze(self, seconds):
        """As a phone does when another app comes to the front."""
        self.ask("pause")
        self.game.process.send_signal(signal.SIGSTOP)
        time.sleep(seconds)
        self.game.process.send_signal(signal.SIGCONT)
        self.ask("resume")


def is_named(path, name):
    """As `drive` reads a name: the node's own id, after those of any of its ancestors."""
    *ancestors, own = name.split("/")
    ids = path.split("/")
    return ids[-1] == own and all(ancestor in ids for ancestor in ancestors)
