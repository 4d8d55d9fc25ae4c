#!/usr/bin/env python3
"""Times the game's start in a real window: from the launch until a returning player's lobby takes a tap, and until a
new player's consent screen is drawn, with the longest frame from the first frame to that one.

usage: xvfb-run -a -s "-screen 0 1280x1200x24" tools/benchmarks/start-window.py [--times 7] [--gaps] [--then SECONDS]
    [--rest SECONDS] [PROGRAMS...]

Each PROGRAMS is a folder of built programs (build/bin by default). With several, each round starts each of them in
turn, so that they share whatever the machine is doing; the first round only warms the caches. With --gaps, each start's
waits between two drawn frames are printed too, in milliseconds, from the first frame on. With --then, the lobby's frames
are timed for that many seconds more once it takes a tap, as the screens that it leads to are made. With --rest, the
machine rests that many seconds before each start, as a device does between a player's launches: the memory that a
start is given then has often gone back to the system, and costs more than that of a start just ended."""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start(programs, profile, control, then=0, rest=0):
    time.sleep(rest)
    environment = dict(os.environ, BENCHMARK_LAUNCHED_AT="%.3f" % (time.monotonic_ns() / 1e6))
    # Only when asked, so that a build from before the option can still be timed beside this one.
    more = ["--then", str(then)] if then else []
    result = subprocess.run([os.path.join(programs, "start-window"), "--profile", profile, "--until", control] + more,
                            env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120, text=True)
    lines = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    if len(lines) < (2 if then else 1):
        sys.exit(f"start-window in {programs} did not reach {control} (exit {result.returncode})")
    if then:
        lines[0]["then"] = lines[1]
    return lines[0]


def gaps(run):
    """The waits between two drawn frames, from `each`'s ends of the frames after the first."""
    ends = [run["firstFrame"]] + [float(frame.split("@")[1]) for frame in run["each"].split()]
    return [later - earlier for earlier, later in zip(ends, ends[1:])]


def report(name, runs, each):
    def median(key):
        return statistics.median(run[key] for run in runs)

    print(f"  {name} ({len(runs)} starts): median {median('tappable'):.0f} ms "
          f"(from {min(r['tappable'] for r in runs):.0f} to {max(r['tappable'] for r in runs):.0f}), "
          f"first frame {median('firstFrame'):.0f} ms, {median('processCpu'):.0f} ms of the processor")
    print(f"    longest frame on the main thread {median('longestFrameCpu'):.1f} ms of the processor "
          f"(most {max(r['longestFrameCpu'] for r in runs):.1f}), longest wait between frames "
          f"{median('longestGap'):.0f} ms (most {max(r['longestGap'] for r in runs):.0f})")
    for run in runs if each else []:
        print("      " + " ".join(f"{gap:.0f}" for gap in gaps(run)))
    if "then" in runs[0]:
        then = [run["then"] for run in runs]
        print(f"    then {then[0]['then'] / 1000:.0f} s: longest frame {statistics.median(t['longestFrameCpu'] for t in then):.1f} "
              f"ms of the processor (most {max(t['longestFrameCpu'] for t in then):.1f}), longest wait between frames "
              f"{statistics.median(t['longestGap'] for t in then):.0f} ms (most {max(t['longestGap'] for t in then):.0f}), "
              f"{statistics.median(t['frames'] for t in then):.0f} frames, "
              f"{statistics.median(t['processCpu'] for t in then):.0f} ms of the processor")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--times", type=int, default=7)
    parser.add_argument("--gaps", action="store_true")
    parser.add_argument("--then", type=float, default=0)
    parser.add_argument("--rest", type=float, default=0)
    parser.add_argument("programs", nargs="*", default=["build/bin"])
    options = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("start-window.py needs a display: run it under xvfb-run")

    work = tempfile.mkdtemp(prefix="start-window-")
    try:
        returning = {}
        for index, programs in enumerate(options.programs):
            returning[programs] = os.path.join(work, f"returning-{index}")
            subprocess.run([os.path.join(programs, "game-benchmark"), "prepare", returning[programs]], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        results = {programs: {"lobby": [], "consent": []} for programs in options.programs}
        fresh = os.path.join(work, "new-player")
        loads = [open("/proc/loadavg").read().split()[0]]
        for round in range(-1, options.times):
            for programs in options.programs:
                lobby = start(programs, returning[programs], "settingsButton", options.then, options.rest)
                shutil.rmtree(fresh, ignore_errors=True)
                consent = start(programs, fresh, "acceptButton", rest=options.rest)
                if round >= 0:
                    results[programs]["lobby"].append(lobby)
                    results[programs]["consent"].append(consent)
            loads.append(open("/proc/loadavg").read().split()[0])
        print(f"load average (1 minute) at each round: {' '.join(loads)}; {os.cpu_count()} cores")
        for programs in options.programs:
            print(programs)
            report("a returning player's lobby takes a tap", results[programs]["lobby"], options.gaps)
            report("a new player's consent screen is drawn", results[programs]["consent"], options.gaps)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
