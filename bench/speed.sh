#!/bin/bash
# Speed in a fully built, busy workshop: frames with and without drawing, the full save, start, rest.
# Usage: bench/run speed [SECONDS]; each measurement prints one line of JSON, also kept in $OUT.
set -euo pipefail
seconds=${1:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=none # No sound device is needed to measure.

# worker KIND ID ITEMS: one worker who has learned every item of the kind's place to level 3.
worker() {
    local levels
    levels=$(printf '3,%.0s' $(seq "$3"))
    printf '{"buildingLevel":3,"index":%d,"levelIndex":5,"skillIndex":2,"skillItemLv":[%s],"SERVICE_TYPE":%d}' \
        "$2" "${levels%,}" "$1"
}
# workers KIND FIRST_ID COUNT ITEMS
workers() {
    local i list=()
    for ((i = 0; i < $3; ++i)); do list+=("$(worker "$1" $(($2 + i)) "$4")"); done
    local IFS=,
    echo "[${list[*]}]"
}

# Every stop and bay built and staffed, past every tutorial, the pockets emptying themselves, and two
# minutes of play to fill the places.
setup=$OUT/busy-workshop.drive
guides=$(printf '"%s":true,' isStart isNewStart isNewTask1 isNewTask2 isNewTask3 isNewVisit isNewParts1 \
    isNewParts2 isNewOperate1 isNewOperate2 isNewBillboard isNewNight isUnlockUsedCarRoom isAD isUnlockItem \
    isRacing isGasStation isFirstRacing isPlayRacing isMainRacing isUnlockRacing isUnlockPaint \
    isUnlockPerformance isUsedCarSell isUsedCarPutOn isUseCarBusiness isFirstGroupMatch isAssistant \
    isMainTask isShopGuild isSceneTwo isSceneThree isUnlockDiamond isMoneyFull isUsedcarChatAndBuy)
cat >"$setup" <<EOF
store WORKSHOP {"unlockCarStopIndex":7,"unlockCarStopCount":2,"testingWorkLv":[5,5],"repairWorkers":$(workers 0 2 6 9),"paintWorkers":$(workers 1 8 3 6),"performanceWorkers":$(workers 2 11 3 6),"washWorkers":$(workers 3 13 3 6)}
store PLAYER_DATA {"isAutoGetMoney":true,"evaluationData":{"isEvaluation":true},"guideData":{${guides%,}}}
store POPULARITY 5000000
store MONEY [0,0,0,0,1]
launch
tap TaskRewardUI/Content/CloseButton
wait 120
EOF
# The same with a bay's upgrade panel open.
panel=$OUT/busy-workshop-panel.drive
cat "$setup" - >"$panel" <<EOF
tap repair_1
wait 1
EOF

run() { "$BUILD/forecourt-bench" "$@" | tee -a "$OUT/results.jsonl"; }
: >"$OUT/results.jsonl"
run headless "$setup" --seconds "$seconds"
run save "$setup"
xvfb-run -a -s "-screen 0 1000x1200x24" "$BUILD/forecourt-bench" window "$panel" --seconds 30 |
    tee -a "$OUT/results.jsonl"

# The real program on a virtual display: from its start to the home screen, which takes taps, and then
# what it uses while it plays and while it is minimised.
cat >"$work/rest.sh" <<'EOF'
set -euo pipefail
data=$1
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
started=$(date +%s%N)
"$BUILD/forecourt" --data "$data" --lang en 2>"$data/game.log" &
game=$!
until grep -qs enter_main "$data/events.log"; do sleep 0.005; done
start_ms=$((($(date +%s%N) - started) / 1000000))
window=$(xdotool search --sync --onlyvisible --name '^Forecourt$')
sleep 5
before=$(ticks)
sleep 10
playing=$(($(ticks) - before))
rss_mb=$(($(awk '/^VmRSS:/ { print $2 }' "/proc/$game/status") / 1024))
xdotool windowunmap --sync "$window"
sleep 1
before=$(ticks)
sleep 10
resting=$(($(ticks) - before))
kill -TERM "$game"
wait "$game"
hertz=$(getconf CLK_TCK)
printf '{"bench":"start_and_rest","start_to_home_ms":%d,"rss_mb_playing":%d,"cpu_share_playing":%s,"cpu_share_minimised":%s}\n' \
    "$start_ms" "$rss_mb" "$(awk "BEGIN { print $playing / $hertz / 10 }")" "$(awk "BEGIN { print $resting / $hertz / 10 }")"
EOF
mkdir "$work/game"
printf '[analytics]\nlog_file = events.log\n' >"$work/game/settings.ini"
xvfb-run -a -s "-screen 0 1000x1200x24" bash "$work/rest.sh" "$work/game" | tee -a "$OUT/results.jsonl"
