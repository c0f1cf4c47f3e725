#!/bin/bash
# The sensible player from a new game: when levels, places and items come, and how money flows. [SEEDS] [HOURS]
set -euo pipefail
seeds=${1:-1 2 3}
hours=${2:-10}
here=$(dirname "$(readlink -f "$0")")

# Car parts come from the warehouse, which the player builds later: the run starts with one of level 10,
# written into the save after the opening.
rm -f "$OUT"/seed-*.jsonl
for seed in $seeds; do
    cat >"$OUT/pacing.drive" <<SCRIPT
launch
tutorial
stats
quit
store WORKSHOP {"partLv": 10}
launch
play $((hours * 3600))
stats
SCRIPT
    SECONDS=0
    "$DRIVE" --seed "$seed" "$OUT/pacing.drive" >"$OUT/seed-$seed.jsonl"
    echo "seed $seed: $SECONDS s of real time"
done
python3 "$here/pacing.py" "$OUT"/seed-*.jsonl | tee "$OUT/summary.md"
