#!/usr/bin/env bash
# Whole-process timings of varloms-render, start-up included, as a user or a
# script that calls it meets them: one coat a process, and --all over the
# built-in roll. Each figure is the best of several rounds, so that a busy
# moment of the machine does not count against the program.
#
#   bench/processes.sh [BUILD_DIR]      (default build/release)
#
# Aims on the development machine: one coat under 4 ms a process; --all under
# 1.2 ms a coat. Everything is written into a scratch directory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
render=$PWD/$build/run/varloms-render
roll=$PWD/data/blazons/blazons.txt
[ -x "$render" ] || { echo "processes: no $render; build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now_ns() { date +%s%N; }

# Best of `rounds` rounds of `count` runs of one coat: milliseconds a run.
# With `true` instead of the renderer, the same loop measures what starting
# any process costs on this machine, which the figure above includes.
one_coat() {
    local rounds=5 count=200 best= program=${1:-$render}
    for ((r = 0; r < rounds; r++)); do
        local start end
        start=$(now_ns)
        for ((i = 0; i < count; i++)); do
            "$program" -o coat.png Smith "Per pale or and gules, on a chief azure three mullets or"
        done
        end=$(now_ns)
        local t=$(((end - start) / count))
        [ -z "$best" ] || [ "$t" -lt "$best" ] && best=$t
    done
    echo "$best"
}

# Best of `rounds` runs of --all over the roll: nanoseconds for the whole roll.
whole_roll() {
    local rounds=5 best=
    for ((r = 0; r < rounds; r++)); do
        rm -rf all
        mkdir all
        local start end
        start=$(now_ns)
        "$render" --all "$roll" all >/dev/null
        end=$(now_ns)
        local t=$((end - start))
        [ -z "$best" ] || [ "$t" -lt "$best" ] && best=$t
    done
    echo "$best"
}

coats=$(grep -c . "$roll")
coat_ns=$(one_coat)
start_ns=$(one_coat /bin/true)
roll_ns=$(whole_roll)
ms() { awk -v ns="$1" -v n="$2" 'BEGIN { printf "%.2f", ns / n / 1e6 }'; }
echo "varloms-render, one coat a process: $(ms "$coat_ns" 1) ms (aim under 4 ms; of it, starting a process here: $(ms "$start_ns" 1) ms)"
echo "varloms-render --all, $coats coats:   $(ms "$roll_ns" 1) ms, $(ms "$roll_ns" "$coats") ms a coat (aim under 1.2 ms)"
