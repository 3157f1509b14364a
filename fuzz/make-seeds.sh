#!/usr/bin/env bash
# Makes the binary seed files of the fuzz targets anew, with the release
# build's own tools, into fuzz/<target>/seeds/: sound index files (index),
# sound user pairs written by the program itself (records) and charge
# pictures of the run directory (pictures). The blazon seeds are plain text
# and kept by hand. The seeds are kept in the repository; run this after a
# change of the index or picture format and commit what it writes.
#
#   fuzz/make-seeds.sh [BUILD_DIR]      (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
tool=$PWD/$build/bin/varloms-index
script=$PWD/$build/bin/varloms-script
run=$PWD/$build/run
for f in "$tool" "$script" "$run/varloms"; do
  [ -x "$f" ] || { echo "make-seeds: no $f; build first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# index: the first byte is the target's flags (0 or 1), the rest the file.
dir=fuzz/index/seeds
rm -rf "$dir" && mkdir -p "$dir"
printf 'Alpha\t1\nBeta\t2\n10\t3\n9\t4\n' | "$tool" build "$work/small.idx"
awk 'BEGIN { for (i = 0; i < 160; i++) printf "Name%03d%s\t%d\n", i, sprintf("%*s", 60 + i % 30, ""), i }' |
  tr ' ' x | "$tool" build "$work/deep.idx"
awk 'BEGIN { for (i = 0; i < 80; i++) printf "Smith\t%d\nK%d\t%d\n", i, i, i }' |
  "$tool" build "$work/dups.idx" --dups
for f in "$work"/*.idx; do
  for flag in 0 1; do
    { printf "\\$flag"; cat "$f"; } >"$dir/$(basename "$f" .idx)-$flag"
  done
done

# records: two bytes of the text file's length (little-endian), the text
# file, then the index. Each pair is saved by the program through F2.
dir=fuzz/records/seeds
rm -rf "$dir" && mkdir -p "$dir"
pair() { # NAME, then "family|blazon" records to save
  local name=$1 d=$work/pair-$1
  shift
  mkdir -p "$d"
  cp -r "$run"/. "$d"/
  echo "key Space" >"$d/keys.txt" # past the title
  for r in "$@"; do
    printf 'key F2\ntype %s\nkey Enter\ntype %s\nkey Enter\ntype y\nkey Enter\n' \
      "${r%%|*}" "${r#*|}" >>"$d/keys.txt"
  done
  echo 'key S-F1' >>"$d/keys.txt"
  (cd "$d" && VARLOMS_TIME=2000 "$script" keys.txt >/dev/null 2>&1)
  local n
  n=$(stat -c %s "$d/ublazons.txt")
  { printf "\\$(printf %o $((n & 255)))\\$(printf %o $((n >> 8)))"
    cat "$d/ublazons.txt" "$d/unames.idx"; } >"$dir/$name"
}
pair one 'Smith|Azure a bend or'
pair dups 'Grey|Barry argent and azure' 'Percy|Or a lion rampant azure' \
  'Grey|Gules a fess or' 'Smith|Argent a chevron sable'
pair many 'Abel|Or a pale gules' 'Baker|Vert a saltire argent' 'Clare|Or three chevrons gules' \
  'Dacre|Gules three escallops argent' 'Eyre|Argent on a chevron sable three quatrefoils or' \
  'Fiennes|Azure three lions rampant or' 'Gower|Barry argent and gules a cross patonce sable' \
  'Howard|Gules a bend between six crosses crosslet fitchee argent' \
  "O'Neil|Argent a dexter hand couped gules" 'Zouche|Gules bezanty a canton ermine'
# the text file alone, its index lost: the program rebuilds it
n=$(stat -c %s "$work/pair-many/ublazons.txt")
{ printf "\\$(printf %o $((n & 255)))\\$(printf %o $((n >> 8)))"
  cat "$work/pair-many/ublazons.txt"; } >"$dir/no-index"

# blazon: record lines "Name blazon", one of each way of arranging charges
# from the guide's examples; its dictionary is every word the program knows.
dir=fuzz/interpreter/seeds
rm -rf "$dir" && mkdir -p "$dir"
n=0
grep -E '^\| .* \| !\[\]\(guide/' data/dictionary/guide-examples.md | cut -d'|' -f3 |
  while IFS= read -r blazon; do
    n=$((n + 1))
    printf 'Seed %s' "$(echo "$blazon" | sed 's/^ *//; s/ *$//')" >"$dir/$(printf %03d $n)"
  done
{
  echo '# libFuzzer dictionary of the blazon fuzz target: every word of'
  echo '# data/dictionary/words.txt, with the blank before it. Made by fuzz/make-seeds.sh.'
  grep -v '^#' data/dictionary/words.txt | awk 'NF { print $1 }' | sort -u |
    awk '{ gsub(/\\/, "\\\\"); gsub(/"/, "\\\""); printf "\" %s\"\n", $0 }'
} >fuzz/interpreter/blazon.dict

# pictures: the first byte chooses how the charge is drawn, the rest is the
# file; a beast, a bird, a geometric charge and the title picture.
dir=fuzz/pictures/seeds
rm -rf "$dir" && mkdir -p "$dir"
how=0
for f in pics/lion.blz pics/eagle.blz pics/annulet.blz pics/sword.blz pics/teagle.blz lion.blz; do
  how=$(((how * 37 + 0x1b) & 255))
  { printf "\\$(printf %o $how)"; cat "$run/$f"; } >"$dir/$(echo "$f" | tr ./ --)"
done
echo "make-seeds: seeds written:" \
  "$(for t in index interpreter records pictures; do echo -n " $t $(ls fuzz/$t/seeds | wc -l)"; done)"
