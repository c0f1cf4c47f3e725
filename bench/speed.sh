#!/bin/bash
# The figures of a busy workshop beside reference programs run alongside, each checked against its goal.
# Usage: bench/run speed [SECONDS]; each measurement prints one line of JSON, also kept in $OUT, and then
# the table of figures and goals. It exits non-zero when a goal does not hold.
set -euo pipefail
seconds=${1:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=none # No sound device is needed to measure.
source tools/setup.sh
# The instruction counter, and the finished game of another kind that the figures are set beside.
install_packages valgrind openttd openttd-opengfx
display() { xvfb-run -a -s "-screen 0 1000x1200x24" "$@"; }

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
# The same with every feature built as well: the four pumps, the four canteen counters and the five show
# stands filled. A feature that adds places, people or cars to the town adds them here when it is built.
every=$OUT/every-feature.drive
sed '/^launch$/i store GASSTATION_DATA {"unlockIndex":4}\nstore CANTEEN_DATA {"unlockIndex":4}\nstore CARSHOW_DATA {"carIDs":[1,2,3,4,5]}' \
    "$setup" >"$every"
# The busy workshop with a bay's upgrade panel open.
panel=$OUT/busy-workshop-panel.drive
cat "$setup" - >"$panel" <<EOF
tap repair_1
wait 1
EOF

record() { tee -a "$OUT/results.jsonl"; }
run() { "$BUILD/forecourt-bench" "$@" | record; }
: >"$OUT/results.jsonl"

# The same workshop as a save of the real program's, played into a folder by the driver.
busy=$work/busy
mkdir "$busy"
printf '[analytics]\nlog_file = events.log\n' >"$busy/settings.ini"
"$DRIVE" --data "$busy" "$setup" >"$work/busy.log"
rm -f "$busy/events.log"
every_save=$work/every
mkdir "$every_save"
cp "$busy/settings.ini" "$every_save"
"$DRIVE" --data "$every_save" "$every" >"$work/every.log"
rm -f "$every_save/events.log"

# The other game, in a home of its own, on a generated map of 256 x 256 with a fixed seed.
ottd_home=$work/ottd
mkdir -p "$ottd_home"
printf '[game_creation]\nmap_x = 8\nmap_y = 8\n' >"$ottd_home/openttd.cfg"
ottd=$work/ottd.sh
cat >"$ottd" <<EOF2
export HOME=$ottd_home XDG_CONFIG_HOME=$ottd_home/config XDG_DATA_HOME=$ottd_home/data
exec \${COUNTER:-} /usr/games/openttd -x -c $ottd_home/openttd.cfg -m null -s null "\$@"
EOF2
ottd_window="OpenTTD $(dpkg-query -W -f='${Version}' openttd | cut -d- -f1)"

# What a program holds after two minutes in a window: NAME PROGRAM ARG..., on a display of its own.
cat >"$work/memory.sh" <<'EOF2'
set -euo pipefail
name=$1
shift
"$@" >/dev/null 2>&1 &
program=$!
sleep 120
rss_mb=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$program/status")
kill -TERM "$program"
# A game in play may ask whether to quit.
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null && sleep 0.1; done
kill -KILL "$program" 2>/dev/null || true
wait "$program" || true
printf '{"bench":"memory","program":"%s","rss_mb":%s}\n' "$name" "$rss_mb"
EOF2

# Instructions a frame, which a busy machine does not change: ours are counted inside the frames only;
# a tick of the other game is the difference between two runs that differ only in their ticks.
counter() { echo "valgrind --tool=callgrind --callgrind-out-file=$work/$1.callgrind"; }
instructions() { awk '/^totals:/ { print $2 }' "$work/$1.callgrind"; }
logic_frames=300
ottd_ticks=(100 3100)

# Memory and instructions, which the load of the machine does not change either, side by side.
mkdir "$work/memory"
cp -a "$busy" "$work/memory/game"
pids=()
display bash "$work/memory.sh" game "$BUILD/forecourt" --data "$work/memory/game" --lang en \
    >"$work/memory/game.json" &
pids+=($!)
cp -a "$every_save" "$work/memory/every"
display bash "$work/memory.sh" every_feature "$BUILD/forecourt" --data "$work/memory/every" --lang en \
    >"$work/memory/every.json" &
pids+=($!)
display bash "$work/memory.sh" bare_window "$BUILD/forecourt-bare" window --seconds 130 \
    >"$work/memory/bare.json" &
pids+=($!)
display bash "$work/memory.sh" ottd_title bash "$ottd" -v sdl -r 540x960 >"$work/memory/title.json" &
pids+=($!)
display bash "$work/memory.sh" ottd_map bash "$ottd" -v sdl -r 540x960 -g -G 1 >"$work/memory/map.json" &
pids+=($!)
$(counter logic) --collect-atstart=no --toggle-collect='*CountedFrames*' \
    "$BUILD/forecourt-bench" logic "$setup" --frames $logic_frames >"$work/logic.log" 2>&1 &
pids+=($!)
$(counter logic_every) --collect-atstart=no --toggle-collect='*CountedFrames*' \
    "$BUILD/forecourt-bench" logic "$every" --frames $logic_frames >"$work/logic_every.log" 2>&1 &
pids+=($!)
for ticks in "${ottd_ticks[@]}"; do
    COUNTER=$(counter "ottd_$ticks") bash "$ottd" -v "null:ticks=$ticks" -g -G 1 >"$work/ottd_$ticks.log" 2>&1 &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
cat "$work"/memory/{game,every,bare,title,map}.json | record
for kind in logic logic_every; do
    printf '{"bench":"%s","frames":%d,"instructions_per_frame":%d}\n' "$kind" "$logic_frames" \
        $(($(instructions "$kind") / logic_frames)) | record
done
printf '{"bench":"ottd_tick","ticks":%d,"instructions_per_tick":%d}\n' $((ottd_ticks[1] - ottd_ticks[0])) \
    $((($(instructions "ottd_${ottd_ticks[1]}") - $(instructions "ottd_${ottd_ticks[0]}")) / (ottd_ticks[1] - ottd_ticks[0]))) |
    record

# Times, one at a time.
run headless "$setup" --seconds "$seconds"
run save "$setup"
# The game's window and the references' beside it, and the machine's load meanwhile, which slows the
# game's threads more than the bare triangles' one.
load() { printf '{"bench":"load","at":"%s","load_average":%s}\n' "$1" "$(cut -d' ' -f1 /proc/loadavg)" | record; }
load window_start
xvfb-run -a -s "-screen 0 1100x1000x24" "$BUILD/forecourt-bench" window "$panel" --seconds 30 | record
load window_end
display "$BUILD/forecourt-bare" triangles --seconds 30 | record

# From the start of a program to its first frame drawn, and ours to the home screen from the busy save;
# the middle of three runs each.
cat >"$work/start.sh" <<'EOF2'
set -euo pipefail
kind=$1
shift
started=$(date +%s%N)
if [[ $kind == game ]]; then
    "$BUILD/forecourt" --data "$1" --lang en 2>"$1/game.log" &
    window=Forecourt
else
    bash "$2" -v sdl -r 540x960 >/dev/null 2>&1 &
    window=$1
fi
program=$!
first=$(("$(forecourt-firstframe "$window")" - started))
home=0
if [[ $kind == game ]]; then
    until grep -qs enter_main "$1/events.log"; do sleep 0.005; done
    home=$(($(date +%s%N) - started))
fi
kill -TERM "$program"
wait "$program" || true
printf '%d %d\n' $((first / 1000000)) $((home / 1000000))
EOF2
middle() { sort -n -k"$1" | sed -n 2p | cut -d' ' -f"$1"; }
for round in 1 2 3; do
    rm -rf "$work/start"
    cp -a "$busy" "$work/start"
    PATH=$BUILD:$PATH display bash "$work/start.sh" game "$work/start"
done >"$work/starts"
for round in 1 2 3; do PATH=$BUILD:$PATH display bash "$work/start.sh" ottd "$ottd_window" "$ottd"; done >"$work/ottd_starts"
runs() { cut -d' ' -f"$1" "$2" | paste -sd,; }
printf '{"bench":"start_busy","start_to_home_ms":%d,"first_frame_ms":%d,"ottd_title_ms":%d,"runs":{"home":[%s],"first_frame":[%s],"ottd_title":[%s]}}\n' \
    "$(middle 2 <"$work/starts")" "$(middle 1 <"$work/starts")" "$(middle 1 <"$work/ottd_starts")" \
    "$(runs 2 "$work/starts")" "$(runs 1 "$work/starts")" "$(runs 1 "$work/ottd_starts")" | record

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
display bash "$work/rest.sh" "$work/game" | record

python3 bench/speed/table.py "$OUT/results.jsonl"
