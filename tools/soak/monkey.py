#!/usr/bin/env python3
"""No dead end: random play from fresh and seasoned profiles, without a crash or a logged fault."""

import threading
from contextlib import suppress
from functools import partial

from processes import PATIENCE_SECONDS, Database, Failure, Program, Run, expect, write_json

STEPS_PER_LAUNCH = 1000
SLOWEST_STEP_SECONDS = 0.5
HOURS_AWAY = [0, 1, 9, 25, 24 * 8]


def season(profile, chance, launch):
    """Makes the account of somebody who has played for a while."""
    write_json(profile / "preferences.json", {"pellacor.gdpr.terms_and_conditions": "1",
                                              "launch_counter": str(chance.randrange(2, 40))})
    game = launch()
    game.ask("wait 10")
    leave(game)
    Database(profile / "server").change_players({
        "coins": chance.choice([0, 900, 50_000, 5_000_000]), "gems": chance.choice([0, 40, 3000]),
        "info.isOnboardingCompleted": True, "info.eloCompletedPlacementGames": 10,
        "info.eloScore": chance.randrange(500, 2200), "info.trophies": chance.randrange(300),
        "info.gamesWon": chance.randrange(5, 200), "info.gamesLost": chance.randrange(5, 200)})


def stay_away(profile, hours):
    time_file = profile / "drive-time"
    time_file.write_text(str(int(time_file.read_text()) + hours * 3_600_000))


def leave(game):
    game.ask("quit")
    expect(game.process.wait(), 0, f"the exit code after {game.log}")


def play(game, steps, profile):
    """Returns the views seen."""
    try:
        return game.ask(f"monkey {steps}", PATIENCE_SECONDS + steps * SLOWEST_STEP_SECONDS)["views"]
    except Failure:
        with suppress(Failure):
            game.ask(f"shot {profile / 'last.png'}")
        raise


def main():
    run = Run(__doc__, seeds=dict(type=int, default=20, help="counted up from --seed; the even ones are seasoned"),
              steps=dict(type=int, default=5000), jobs=dict(type=int, default=4, help="games run at once"),
              size=dict(help="the window's size in pixels, as WxH; the game's own by default"))
    options = run.options
    slots = threading.Semaphore(options.jobs)
    seen = set()

    def play_seed(seed, profile, chance, keep):
        def launch():
            arguments = ["--profile", profile, "--seed", chance.randrange(10**9)]
            if options.size:
                arguments += ["--size", options.size]
            return keep(Program("drive", arguments, profile / "log"))

        chance.seed(seed)
        kind = "fresh" if seed % 2 else "seasoned"
        with slots:
            if kind == "seasoned":
                season(profile, chance, launch)
            for done in range(0, options.steps, STEPS_PER_LAUNCH):
                steps = min(STEPS_PER_LAUNCH, options.steps - done)
                game = launch()
                seen.update(play(game, steps, profile))
                leave(game)
                stay_away(profile, chance.choice(HOURS_AWAY))
                run.count("steps", steps)
                print(f"seed {seed}: {done + steps} steps; {len(seen)} views seen in all", flush=True)
        run.count(f"{kind} seeds")

    seeds = range(options.seed, options.seed + options.seeds)
    run.attempt_all({f"seed-{seed}": partial(play_seed, seed) for seed in seeds})
    print("views seen:", *sorted(seen))


if __name__ == "__main__":
    main()
