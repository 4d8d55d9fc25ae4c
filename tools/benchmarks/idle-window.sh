#!/bin/bash
# Leaves the game alone in its lobby, in a real window, and reports what that costs: the frames that it draws, its
# share of a core and its resident memory.
# usage: xvfb-run -a -s "-screen 0 1280x1200x24" tools/benchmarks/idle-window.sh [FOLDER OF THE PROGRAMS]
set -euo pipefail

programs=${1:-build/bin}
settling_seconds=20
measured_seconds=20

profile=$(mktemp -d)
log=$profile/frames.log
"$programs/game-benchmark" prepare "$profile" > /dev/null
# The scene graph reports each frame that it draws.
QUORVEX_LOG=1 QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true" \
    "$programs/quorvex-chess" --profile "$profile" 2> "$log" &
game=$!
trap 'kill $game; wait $game || true; rm -r "$profile"' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
frames() { grep -c "^Frame rendered" "$log" || true; }

sleep $settling_seconds
before=$(ticks)
drawn=$(frames)
sleep $measured_seconds
used=$(($(ticks) - before))
drawn=$(($(frames) - drawn))
awk -v used=$used -v whole=$((measured_seconds * $(getconf CLK_TCK))) -v drawn=$drawn -v seconds=$measured_seconds \
    '/^VmRSS/ { printf "%.1f frames a second, %.1f %% of a core, %.0f MB resident\n", drawn / seconds, 100 * used / whole, $2 / 1024 }' \
    "/proc/$game/status"
