#!/bin/bash
# Plays the same seed, clock and script twice, and compares the saves. [SEED] [MINUTES]
set -euo pipefail
seed=${1:-7}
minutes=${2:-20}

sections=(MONEY WORKSHOP PLAYER_DATA TASK_SCHEDULE_DATA)
{
    echo launch
    echo tutorial
    echo "play $((minutes * 30))"
    echo "monkey $((minutes * 30))"
    echo quit
    for section in "${sections[@]}"; do echo "load $section"; done
} >"$OUT/same.drive"
for run in 1 2; do
    "$DRIVE" --seed "$seed" "$OUT/same.drive" >"$OUT/run-$run.txt"
done
if cmp -s "$OUT/run-1.txt" "$OUT/run-2.txt"; then
    echo "the two saves are the same ($(wc -c <"$OUT/run-1.txt") bytes of ${sections[*]})"
else
    diff "$OUT/run-1.txt" "$OUT/run-2.txt" | head -20
    exit 1
fi
