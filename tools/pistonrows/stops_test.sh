#!/usr/bin/env bash
# The piston rows generator stops at a missing or broken input: run on copies
# of its inputs with one thing taken away or broken in each, it must exit
# non-zero and say what is wrong, and write no table.
#   stops_test.sh <pistonrows program> <repository>
set -u
generator=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh copy of every input the generator reads (and nothing else of the
# repository), in a folder of the case's own: the cases run at once.
n=0
fresh() {
  n=$((n + 1))
  case_dir=$work/$n
  mkdir -p "$case_dir/repo/makers" "$case_dir/repo/tools/pistonrows"
  cp -r "$repo/makers/pistons" "$case_dir/repo/makers/"
  cp -r "$repo/tools/pistonrows/pistons" "$case_dir/repo/tools/pistonrows/"
  makers=$case_dir/repo/makers/pistons
  data=$case_dir/repo/tools/pistonrows/pistons
}

# expect_stop <what the case breaks> <text the message must hold>: runs the
# generator on the case's copy in the background; its verdict goes to
# <case>/verdict, "ok" first when it holds.
expect_stop() {
  (
    dir=$case_dir
    "$generator" "$dir/repo" "$dir/out" >"$dir/stdout" 2>"$dir/stderr"
    rc=$?
    if [ "$rc" -eq 0 ]; then
      echo "FAIL: $1: the generator exited 0"
    elif ! grep -qF -- "$2" "$dir/stderr"; then
      echo "FAIL: $1: exit $rc, but the message does not say \"$2\": $(cat "$dir/stderr")"
    elif [ -n "$(ls -A "$dir/out" 2>/dev/null)" ]; then
      echo "FAIL: $1: tables written although it stopped"
    else
      echo "ok: $1: $(head -n 1 "$dir/stderr")"
    fi >"$dir/verdict"
  ) &
}

# The copy as it is: the generator runs through.
fresh
(
  "$generator" "$case_dir/repo" "$case_dir/out" >/dev/null 2>"$case_dir/stderr" &&
    echo "ok: the copy as it is: written" || echo "FAIL: the generator stops on its inputs as they are: $(cat "$case_dir/stderr")"
) >"$case_dir/verdict" &

# The makers' own lists and what they state.
fresh; rm "$makers/ross.txt"
expect_stop "a maker's list missing" "makers/pistons holds no list of ross"

fresh; sed -i '0,/^ratio /{/^ratio /d}' "$makers/manley.txt"
expect_stop "a block's stated ratio span missing" "states no ratio span"

fresh; sed -i 's/^ratio 0 8.52 8.80$/ratio 0 8.80 8.52/' "$makers/trw.txt"
expect_stop "a ratio span whose ends are the wrong way round" "a ratio span is its lowest and highest ratio"

fresh; sed -i 's/^ratio 1 8.0 12.6$/ratio 1 8.0/' "$makers/trw.txt"
expect_stop "a ratio span with one end" "a ratio span is its lowest and highest ratio"

fresh; sed -i 's/^heights 0 1.790 /heights 0 1.79O /' "$makers/brc.txt"
expect_stop "a stated height that is no figure" "not a figure: 1.79O"

fresh; sed -i 's/^blocks 10 /blocks 1O /' "$makers/trw.txt"
expect_stop "a block's rows that are no count" "not a count of rows: 1O"

fresh; sed -i '/^make /d' "$makers/trw.txt"
expect_stop "a list without its make" "no make or no blocks"

fresh; sed -i 's/^make TRW$/make/' "$makers/trw.txt"
expect_stop "a make without its caption" "a make without its caption"

fresh; sed -i '0,/^row /s//rows /' "$makers/trw.txt"
expect_stop "a line of a maker's list that is no item" "not an item of a list: rows "

fresh; sed -i '0,/^row 0 /s//row 17 /' "$makers/trw.txt"
expect_stop "a row of a block the list does not have" "no block 17 among the blocks"

fresh; sed -i '0,/^row 0 0 /s//row 0 10 /' "$makers/trw.txt"
expect_stop "a row beyond its block's rows" "no row 10 in block 0"

fresh; sed -i '0,/^row 0 0 "\(.*\)"$/s//row 0 0 \1/' "$makers/trw.txt"
expect_stop "a row's text without its quotes" "a row's text not in double quotes"

fresh; sed -i '0,/^row 0 1 /s//row 0 0 /' "$makers/trw.txt"
expect_stop "two rows at one place" "a second row at block 0 row 0"

fresh; sed -i -E 's/^texts ([0-9]+)$/texts 1\1/' "$makers/catalog.txt"
expect_stop "a stated count of texts the rows cannot meet" "not the stated"

fresh; sed -i '/^texts /d' "$makers/catalog.txt"
expect_stop "the stated count of texts missing" "no stated count of texts"

fresh; rm "$makers/catalog.txt"; mkdir "$makers/catalog.txt"
expect_stop "an input that cannot be read" "catalog.txt: not a file"

fresh; rm -r "$makers"
expect_stop "the makers' lists missing" "catalog.txt: no such file"

# The data files of the tables and the maker's own rows in them.
fresh; rm "$data/ross.txt"
expect_stop "a make's data file missing" "no data file of Ross"

fresh; sed -i '0,/^    ours /s//    our /' "$data/ross.txt"
expect_stop "a broken line of a data file" "ross.txt:     our "

fresh; sed -i '0,/^    given$/s//    ours 4.030 1.500/' "$data/ross.txt"
expect_stop "a row of ours without its dome" "ross.txt:     ours 4.030 1.500"

fresh; sed -i '0,/^    ours .*$/s//    given/' "$data/ross.txt"
expect_stop "a given line where the maker's list gives no row" "no row of the maker's own at block"

fresh; sed -i '0,/^    given$/s//    ours 4.030 1.500 5.0/' "$data/ross.txt"
expect_stop "a row of the maker's own the data file does not give" "stands at no \"given\" line"

fresh; sed -i '0,/^};$/s//    ours 4.030 1.500 5.0\n};/' "$data/ross.txt"
expect_stop "a block of another length than the maker's" "rows of block"

fresh; sed -i 's/^blocks \(.*\)$/blocks \1 1/' "$makers/ross.txt"
expect_stop "another number of blocks than the maker's" "blocks differ from the maker's list"

fresh; sed -i 's/return kBlocks; }/return kBlocks;}/' "$data/ross.txt"
expect_stop "a data file without its table function" "ross.txt: no table function"

fresh; sed -i '0,/k::Ford289_302/s//k::Ford287/' "$data/trw.txt"
expect_stop "a block for an engine type the program does not have" "unknown engine key k::Ford287"

fresh; sed -i 's/ForKey(k::Ford289_302, AnyBore())/ForKey(AnyBore())/' "$data/trw.txt"
expect_stop "a block for no engine type" "no engine key in ForKey(AnyBore())"

fresh; rm "$data/ross.txt"; mkdir "$data/ross.txt"
expect_stop "a data file that cannot be read" "ross.txt: not a file"

fresh; sed -i 's/, kBlock13},$/, kBlock13}, {{{/' "$data/ross.txt"
expect_stop "a data file whose table of blocks is not closed" "unbalanced braces"

fresh; rm -r "$data"
expect_stop "the data folder missing" "pistonrows: "

wait
failures=0
for verdict in "$work"/*/verdict; do
  cat "$verdict"
  grep -q '^ok: ' "$verdict" || failures=$((failures + 1))
done
[ "$n" -eq "$(ls "$work"/*/verdict | wc -l)" ] || { echo "FAIL: a case gave no verdict"; exit 1; }
[ "$failures" -eq 0 ]
