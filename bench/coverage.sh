#!/usr/bin/env bash
# How much of real blazon text the interpreter reads: varloms-coverage over
# the armorial corpus as printed and over the built-in roll. A measured
# figure to watch (docs/coverage.md keeps the last one), not a pass/fail test.
#
#   bench/coverage.sh [BUILD_DIR]      (default build/release)
#
# Aims on the corpus: every word understood in at least 85% of the records,
# no stand-by picture in at least 97%, field syntax errors at most 2%.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
coverage=$PWD/$build/run/varloms-coverage
[ -x "$coverage" ] || { echo "coverage: no $coverage; build first" >&2; exit 1; }
corpus=$PWD/../shared/corpus/papworth-dev.tsv
if [ -f "$corpus" ]; then
    echo "== the armorial corpus, as printed"
    "$coverage" "$corpus"
fi
echo "== the built-in roll"
"$coverage" --top 10 "$PWD/data/blazons/blazons.txt"
