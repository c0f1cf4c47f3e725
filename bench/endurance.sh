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

# Over the second half of the day the scene, its tasks and subscriptions must stop growing: the last hour
# holds no more nodes than 1% over the half-way hour, and tasks and subscriptions stay within bounds.
# Memory may grow by a quarter at most (the address sanitizer's quarantine grows it a little).
sed -E 's/.*"nodes":([0-9]+),"tasks":([0-9]+),"subscriptions":([0-9]+),"rss_mb":([0-9]+).*/\1 \2 \3 \4/' \
    "$OUT/seed-$seed.jsonl" | awk -v half=$((hours / 2)) '
    NR == half { nodes = $1; memory = $4 }
    NR > half && ($2 > 40 || $3 > 80) { print "hour " NR ": " $2 " tasks, " $3 " subscriptions"; bad = 1 }
    END {
        if (half < 1) exit 0
        if ($1 > nodes * 1.01) { print "nodes grew from " nodes " to " $1; bad = 1 }
        if ($4 > memory * 1.25) { print "memory grew from " memory " to " $4 " MB"; bad = 1 }
        if (!bad) print "nodes, tasks, subscriptions and memory level off"
        exit bad
    }'

