#!/usr/bin/env python3
"""No lesson freezes the game: open, play, seek and close lessons from the lobby's card, beside busy cores."""

import subprocess
import sys
import threading
from functools import partial

from player import Player, is_named
from processes import Database, Failure, Run, Server

CARD = "LessonCardView"
# A busy core is a process of its own that spins, and ends by itself at the latest after this long.
BUSY_SECONDS_AT_MOST = 6 * 3600
SPIN = f"import time\nend = time.monotonic() + {BUSY_SECONDS_AT_MOST}\nwhile time.monotonic() < end: pass"


def resident_kilobytes(process):
    with open(f"/proc/{process.pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))


WIDTH, HEIGHT = 540, 960


class Watcher(Player):
    def launch(self):
        if "--size" not in self.arguments:
            self.arguments += ["--size", f"{WIDTH}x{HEIGHT}"]
        super().launch()


def rect_of(player, name):
    return next((node["rect"] for node in player.ask("nodes")["nodes"] if is_named(node["path"], name)), None)


def swipe_to_card(player):
    """As a finger does: drags the carousel until the lesson card is in the middle."""
    for _ in range(6):
        card = rect_of(player, f"{CARD}/playButton")
        if card and abs(card[0] + card[2] / 2 - WIDTH / 2) < WIDTH / 6:
            return
        player.ask(f"drag {WIDTH // 2} {HEIGHT // 2} {WIDTH // 3} {HEIGHT // 2}")
        player.ask("wait 0.4")
    raise Failure("the carousel does not come to the lesson card")


def watch(player, chance, loops, run_count, memory):
    """Each loop taps Play, watches for a while, seeks, watches again and goes back."""
    swipe_to_card(player)
    for loop in range(loops):
        player.open("LESSON_VIDEO", f"{CARD}/playButton")
        player.ask(f"wait {chance.choice([0, 0.2, 1.5, 3])}")
        x, y, width, height = rect_of(player, "seekSlider")
        player.ask(f"tap {int(x + width * chance.uniform(0.05, 0.8))} {int(y + height / 2)}")
        player.ask(f"wait {chance.choice([0, 0.5, 2])}")
        player.ask("back")
        # A lesson watched far enough pays its reward on the way back.
        player.tap_until(lambda: player.state()["view"] == "LOBBY", "continueButton")
        run_count("lessons")
        if loop == min(99, loops - 1):
            memory["after 100"] = resident_kilobytes(player.game.process)
    memory["at the end"] = resident_kilobytes(player.game.process)


def main():
    run = Run(__doc__, loops=dict(type=int, default=5000, help="lessons in all"),
              games=dict(type=int, default=4, help="games at once"),
              busy=dict(type=int, default=6, help="busy cores beside them"),
              shared=dict(action="store_true", help="on real time, against a quorvex-server of its own"))
    options = run.options
    spinners = [subprocess.Popen([sys.executable, "-c", SPIN]) for _ in range(options.busy)]
    memories = {}
    lock = threading.Lock()
    server = Server(run.folder / "server") if options.shared else None

    def play(index, profile, chance, keep):
        player = keep(Watcher(profile, server and server.port))
        player.sign_in()
        player.quit()
        with lock:
            (server or Database(profile / "server")).skip_introduction()
        player.launch()
        player.go_to_lobby()
        memory = {}
        share = options.loops // options.games + (index < options.loops % options.games)
        watch(player, chance, share, run.count, memory)
        player.quit()
        with lock:
            memories[index] = memory

    try:
        run.attempt_all({f"game-{index}": partial(play, index) for index in range(options.games)})
    finally:
        if server:
            server.close()
        for spinner in spinners:
            spinner.kill()
        for index, memory in sorted(memories.items()):
            print(f"game {index}: resident " + ", ".join(f"{kb // 1024} MB {when}" for when, kb in memory.items()))


if __name__ == "__main__":
    main()
