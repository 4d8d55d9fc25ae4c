#!/bin/bash
# Leaves the game alone in its lobby, in a real window, and reports what that costs.
# usage: xvfb-run -a -s "-screen 0 1280x1200x24" tools/benchmarks/idle-window.sh [FOLDER OF THE PROGRAMS]
set -euo pipefail

programs=${1:-build/bin}
settling_seconds=10
measured_seconds=20

profile=$(mktemp -d)
"$programs/game-benchmark" prepare "$profile"
"$programs/quorvex-chess" --profile "$profile" &
game=$!
trap 'kill $game; wait $game || true; rm -r "$profile"' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

sleep $settling_seconds
before=$(ticks)
sleep $measured_seconds
used=$(($(ticks) - before))
awk -v used=$used -v whole=$((measured_seconds * $(getconf CLK_TCK))) \
    '/^VmRSS/ { printf "%.1f %% of a core, %.0f MB resident\n", 100 * used / whole, $2 / 1024 }' "/proc/$game/status"
