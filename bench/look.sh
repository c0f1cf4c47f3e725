#!/bin/bash
# The look: the town and every window in both languages, drawn by this build and by a baseline, compared.
# Usage: bench/run look [BASELINE], a build folder or a git revision (main); see bench/README.md.
set -euo pipefail
baseline=${1:-main}
# A picture fails when more than this share of its pixels differ at all. Drawn the same way, a picture
# is the same to the bit, so this leaves room only for a few stray pixels along an edge.
limit=0.001
root=$PWD
export ALSOFT_DRIVERS=none

# The baseline: a build folder as it is, or a revision checked out and built in a worktree of its own.
if [[ -x $baseline/forecourt-preview ]]; then
    other=$(readlink -f "$baseline")
    other_root=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$other/CMakeCache.txt")
else
    revision=$(git rev-parse --verify --quiet "$baseline^{commit}") ||
        { echo "'$baseline' is neither a build folder nor a git revision." >&2; exit 2; }
    other_root=$root/build/look/${revision:0:12}
    [[ -d $other_root ]] || git worktree add --detach --quiet "$other_root" "$revision"
    echo "Building $baseline ($(git log -1 --format=%h "$revision")) in ${other_root#"$root"/}"
    (cd "$other_root" && source tools/setup.sh && build release content forecourt-preview forecourt-drive) >/dev/null
    other=$other_root/build/release
fi

# Every picture, one a line: NAME then the preview's arguments. Windows are drawn on their own, the town
# from three viewpoints by day and by night.
pictures=$OUT/pictures.txt
{
    for view in "whole" "workshop --look 18,0,12" "street --look 0,0,-20 --pitch 30 --yaw 60 --distance 60"; do
        read -r name place <<<"$view"
        echo "town-$name-day GamePrefabs/Scene_MapA --on UnLock${place:+ $place}"
        echo "town-$name-night GamePrefabs/Scene_MapA --on UnLock --on RoadLight --night${place:+ $place}"
    done
    for template in content/templates/GUI/*.xml content/templates/GUINew/*.xml; do
        template=${template#content/templates/}
        for language in en zh; do
            echo "window-${template%.xml}-$language ${template%.xml} --lang $language" | sed 's|/|-|'
        done
    done
} >"$pictures"

# A busy workshop in the game itself: the home screen, a bay's panel, and the night, in each language.
game=$OUT/busy-workshop.drive
cat >"$game" <<EOF
include $root/tests/play/shared/built.drive
store PLAYER_DATA {"isAutoGetMoney":true}
launch
tap TaskRewardUI/Content/CloseButton
wait 60
shot \$FOLDER/game-home-\$LANGUAGE.png
tap repair_1
wait 1
shot \$FOLDER/game-panel-\$LANGUAGE.png
quit
store NIGHTTIME_DATA {"curTime": 1100}
launch
wait 10
shot \$FOLDER/game-night-\$LANGUAGE.png
EOF

# draw BUILD SOURCE FOLDER: every picture as BUILD draws it, run from its own checkout, which the preview
# takes its English rows from.
draw() {
    local build=$1 source=$2 folder=$3
    rm -rf "$folder"
    mkdir -p "$folder"
    # shellcheck disable=SC2016 # expanded by the inner shell
    sed "s|^|$folder/|" "$pictures" | (cd "$source" && xargs -P 3 -L 1 sh -c \
        'out=$1; shift; "$0" "$@" -o "$out.png" >"$out.log" 2>&1 || echo "${out##*/} was not drawn"' \
        "$build/forecourt-preview")
    for language in en zh; do
        sed -e "s|\$FOLDER|$folder|g" -e "s|\$LANGUAGE|$language|g" "$game" >"$folder/game-$language.drive"
        "$build/forecourt-drive" --seed 1 --clock 2026-05-01T10:00:00 --lang "$language" \
            "$folder/game-$language.drive" >"$folder/game-$language.log" 2>&1 ||
            echo "the game in $language was not drawn: $(tail -1 "$folder/game-$language.log")"
    done
}
echo "Drawing with ${BUILD#"$root"/} and ${other#"$root"/}"
draw "$BUILD" "$root" "$OUT/after"
draw "$other" "$other_root" "$OUT/before"

rm -rf "$OUT/difference"
mkdir -p "$OUT/difference"
: >"$OUT/results.jsonl"
status=0
printf '%-44s %10s %8s\n' picture differing largest
for after in "$OUT"/after/*.png; do
    name=$(basename "$after" .png)
    before=$OUT/before/$name.png
    if [[ ! -f $before ]]; then
        printf '%-44s %19s\n' "$name" "new"
        continue
    fi
    result=$("$BUILD/forecourt-difference" "$before" "$after" "$OUT/difference/$name.png") || true
    differing=$(sed -n 's/.*"differing":\([0-9.]*\).*/\1/p' <<<"$result")
    largest=$(sed -n 's/.*"largest":\([0-9]*\).*/\1/p' <<<"$result")
    verdict=""
    if [[ -z $differing ]] || awk "BEGIN { exit !($differing > $limit) }"; then
        verdict=" FAILS"
        status=1
    fi
    printf '%-44s %10s %8s%s\n' "$name" "${differing:-size}" "${largest:--}" "$verdict"
    echo "{\"picture\":\"$name\",${result#\{}" >>"$OUT/results.jsonl"
done
for before in "$OUT"/before/*.png; do
    [[ -f $OUT/after/$(basename "$before") ]] && continue
    printf '%-44s %19s FAILS\n' "$(basename "$before" .png)" "not drawn"
    status=1
done
((status == 0)) && echo "Every picture is within $limit of its baseline." ||
    echo "Some pictures differ by more than $limit; where they differ is red in ${OUT#"$root"/}/difference."
exit $status
