#!/bin/bash
# Kills at random frames of a player who taps at random: the game starts again, nothing paid is lost.
# Usage: bench/run kills [KILLS] (default 200). Each frame that makes anything lasting is checked to
# leave the save as the game holds it; each restart, to load that save with nothing damaged.
set -euo pipefail
kills=${1:-200}
FORECOURT_KILLS=$kills "$BUILD/play-tests" --gtest_filter='CrashTest.Kills*' \
    --gtest_output="json:$OUT/kills.json" | grep -E '^\[ +(OK|FAILED) +\]'
grep -oE '"(purchases|whole_checks)": "[0-9]+"' "$OUT/kills.json" | tr -d '"' |
    awk -F': ' -v kills="$kills" '{ values[$1] = $2 }
        END { printf "{\"kills\": %d, \"purchases\": %d, \"whole_checks\": %d}\n", kills, values["purchases"], values["whole_checks"] }' |
    tee "$OUT/kills.jsonl"
