#!/bin/bash
# A day of play by the sensible player, with the scene's counts and the memory every game hour. [SEED] [HOURS]
set -euo pipefail
seed=${1:-1}
hours=${2:-24}

{
    echo launch
    echo tutorial
    echo quit
    echo 'store WORKSHOP {"partLv": 10}'
    echo launch
    for ((hour = 1; hour <= hours; hour++)); do
        echo "play 3600"
        echo stats
    done
} >"$OUT/endurance.drive"
SECONDS=0
"$DRIVE" --seed "$seed" "$OUT/endurance.drive" | grep '"nodes"' | tee "$OUT/seed-$seed.jsonl"
echo "$hours game hours in $SECONDS s of real time"
