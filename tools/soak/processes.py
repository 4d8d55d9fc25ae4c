"""The project's programs as child processes, and what the soak scripts share."""

import argparse
import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import traceback
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from contextlib import ExitStack, closing
from functools import partial
from pathlib import Path

# Only a hang should ever reach this, however loaded the machine is.
PATIENCE_SECONDS = int(os.environ.get("QUORVEX_PATIENCE", 90))
POLL_SECONDS = 0.25

programs = Path(__file__).resolve().parents[2] / "build" / "bin"


class Failure(Exception):
    """Something that must hold did not."""


class Refused(Failure):
    """A program answered a command with an error."""


class Died(Failure):
    """A program ended before it answered."""


def expect(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, but {expected!r} was expected")


def wait_for(condition, what, pause=POLL_SECONDS):
    """Returns the first true value of the condition."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise Failure(f"waited {PATIENCE_SECONDS} s in vain for {what}")
        time.sleep(pause)
    return value


def together(*actions):
    """Runs the actions at the same time and returns their results."""
    with ThreadPoolExecutor(len(actions)) as pool:
        return [future.result() for future in [pool.submit(action) for action in actions]]


def write_json(file, content):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(content))


class Program:
    """A child process whose errors go to a log file."""

    def __init__(self, name, arguments=(), log=os.devnull):
        self.log = log
        environment = dict(os.environ, QUORVEX_LOG="1")
        with open(log, "a") as errors:
            self.process = subprocess.Popen([programs / name, *map(str, arguments)], env=environment, text=True,
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors)

    def ask(self, command, patience=PATIENCE_SECONDS):
        """One line in, one line of JSON out. A program that does not answer is killed."""
        watchdog = threading.Timer(patience, self.process.kill)
        watchdog.start()
        try:
            os.write(self.process.stdin.fileno(), f"{command}\n".encode())
            line = self.process.stdout.readline()
        except BrokenPipeError:
            line = ""
        finally:
            watchdog.cancel()
        if not line.endswith("\n"):
            raise Died(f"no answer to '{command}', exit code {self.process.wait()}; see {self.log}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Refused(f"{command}: {answer['error']}")
        return answer

    def close(self):
        self.process.kill()
        self.process.wait()


class Database:
    """The documents in a server's data folder."""

    def __init__(self, folder):
        self.file = folder / "server.db"

    def documents(self, table):
        with closing(sqlite3.connect(self.file, timeout=PATIENCE_SECONDS)) as connection:
            return {key: json.loads(text) for key, text in connection.execute(f"SELECT id, document FROM {table}")}

    def change_players(self, values, player_id=None):
        """Sets values, by paths such as "info.eloScore", in every account or in one."""
        with closing(sqlite3.connect(self.file, timeout=PATIENCE_SECONDS)) as connection, connection:
            connection.executemany("UPDATE players SET document = json_set(document, ?, json(?))"
                                   + (" WHERE id = ?" if player_id else ""),
                                   [(f"$.{path}", json.dumps(value), *([player_id] if player_id else []))
                                    for path, value in values.items()])

    def set_blocked(self, player_id, other_id, blocked):
        with closing(sqlite3.connect(self.file, timeout=PATIENCE_SECONDS)) as connection, connection:
            connection.execute("UPDATE friends SET blocked = ? WHERE player_id = ? AND friend_id = ?",
                               (int(blocked), player_id, other_id))

    def skip_introduction(self):
        """Spares every player the tutorial and the daily reward."""
        self.change_players({"info.isOnboardingCompleted": True, "entitlements.dailyRewardAt": 2**62})

    def balances(self, player_id):
        player = self.documents("players")[player_id]
        return {"coins": player["coins"], "gems": player["gems"], "rating": player["info"]["eloScore"]}


class Server(Database):
    """A `quorvex-server` on a free port, which it keeps across restarts."""

    def __init__(self, folder):
        super().__init__(folder)
        self.folder = folder
        self.port = 0
        # Small steps keep two players' ratings close enough to go on meeting.
        write_json(folder / "rules.json", {"placementEloFactor": 8, "eloFactor": 8})
        self.start()

    def start(self):
        arguments = ["--listen", f"127.0.0.1:{self.port}", "--data", self.folder]
        self.program = Program("quorvex-server", arguments, self.folder / "log")
        greeting = self.program.process.stdout.readline()
        if not greeting:
            raise Died(f"the server did not start; see {self.program.log}")
        self.port = int(greeting.rsplit(":", 1)[1])

    def close(self):
        self.program.close()


class Run:
    """A script's options, its working folder and its counts. The folder is kept if anything failed."""

    def __init__(self, description, **options):
        global programs
        parser = argparse.ArgumentParser(description=description)
        parser.add_argument("--programs", type=Path, default=programs, help="the folder of the built programs")
        parser.add_argument("--seed", type=int, default=random.randrange(10**6))
        for name, settings in options.items():
            parser.add_argument("--" + name, **settings)
        self.options = parser.parse_args()
        programs = self.options.programs
        self.folder = Path(tempfile.mkdtemp(prefix="quorvex-soak-"))
        self.counts = Counter()
        self.lock = threading.Lock()
        print(f"seed {self.options.seed}, working in {self.folder}", flush=True)

    def count(self, what, amount=1):
        with self.lock:
            self.counts[what] += amount

    def attempt(self, name, job):
        """Calls `job(folder, chance, keep)`. Whatever it passes through `keep` is closed afterwards."""
        folder = self.folder / name
        folder.mkdir()
        with ExitStack() as stack:
            try:
                job(folder, random.Random(f"{self.options.seed} {name}"), lambda it: stack.enter_context(closing(it)))
            except Exception:
                self.count("failures")
                print(f"FAILED in {folder}\n{traceback.format_exc()}", flush=True)

    def attempt_all(self, jobs):
        """Runs the named jobs at the same time, prints the counts, and exits with 1 if any failed."""
        together(*(partial(self.attempt, name, job) for name, job in jobs.items()))
        for what, count in sorted({"failures": 0, **self.counts}.items()):
            print(f"{count:6} {what}")
        if self.counts["failures"]:
            sys.exit(1)
        shutil.rmtree(self.folder)
