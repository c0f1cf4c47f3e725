#!/bin/bash
# libFuzzer on the table reader and the save loader, under the address and undefined-behaviour sanitizers.
# Usage: bench/run fuzz [SECONDS] (default 300 each). It needs clang 16 and its fuzzing runtime, which
# it installs when they are missing, and builds its own tree in build/fuzz. Findings go to $OUT.
set -euo pipefail
seconds=${1:-300}
source tools/setup.sh

missing=()
for package in clang-16 libclang-rt-16-dev; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

fuzz=build/fuzz
[[ -f $fuzz/build.ninja ]] ||
    CXX=clang++-16 cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORECOURT_FUZZ=ON --log-level=WARNING
cmake --build "$fuzz" --parallel "$(job_count)" --target fuzz-csv fuzz-save fuzz-store

# The save loader reads the tables that the release build packed from the same tree.
export FORECOURT_DATA_DIR="$BUILD/data"
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
status=0
for target in csv save store; do
    corpus=$OUT/$target
    mkdir -p "$corpus"
    cp -n tests/fuzz/corpus/$target/* "$corpus/"
    echo "-- $target, $seconds s"
    if ! "$fuzz/fuzz-$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$OUT/$target-" "$corpus" 2>"$OUT/$target.log"; then
        status=1
        echo "FAILED: the finding is in $OUT, the report in $OUT/$target.log"
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$OUT/$target.log" || true
done
exit $status
