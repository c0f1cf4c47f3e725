#!/bin/bash
# Random taps, holds and drags after the opening, on many seeds, with the player's way home at the end. [SEEDS] [MINUTES]
set -euo pipefail
seeds=${1:-$(seq 1 50)}
minutes=${2:-10}

cat >"$OUT/monkey.drive" <<SCRIPT
launch
tutorial
stats
monkey $((minutes * 60))
stats
kill
launch
stats
SCRIPT
failed=0
for seed in $seeds; do
    if "$DRIVE" --seed "$seed" "$OUT/monkey.drive" >"$OUT/seed-$seed.jsonl" 2>"$OUT/seed-$seed.err"; then
        echo "seed $seed: held; $(sed -n 2p "$OUT/seed-$seed.jsonl")"
    else
        echo "seed $seed: FAILED: $(tail -n 2 "$OUT/seed-$seed.err" | tr '\n' ' ')"
        failed=$((failed + 1))
    fi
done
echo "$failed failed"
((failed == 0))
