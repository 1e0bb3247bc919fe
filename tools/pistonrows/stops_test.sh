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

# A fresh copy of every input the generator reads, in a folder of the case's
# own: the cases run at once.
n=0
fresh() {
  n=$((n + 1))
  case_dir=$work/$n
  mkdir -p "$case_dir/repo/tests/catalogs" "$case_dir/repo/tools/pistonrows"
  cp "$repo"/tests/catalogs/piston_makers_rows.h "$repo"/tests/catalogs/piston_catalog_test.cpp \
     "$repo"/tests/catalogs/*_pistons_test.cpp "$case_dir/repo/tests/catalogs/"
  cp -r "$repo/tools/pistonrows/pistons" "$case_dir/repo/tools/pistonrows/"
  tests=$case_dir/repo/tests/catalogs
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

fresh; rm "$tests/ross_pistons_test.cpp"
expect_stop "a make's test missing" "ross_pistons_test.cpp"

fresh; sed -i 's/ExpectPistonBlocks(/ExpectBlocks(/' "$tests/ross_pistons_test.cpp"
expect_stop "a make's stated spans missing" "no ExpectPistonBlocks list"

fresh; sed -i '0,/\.ratio = {[^}]*},\?/s///' "$tests/manley_pistons_test.cpp"
expect_stop "a block's stated ratio span missing" "states no ratio span"

fresh; sed -i -E 's/EXPECT_EQ\(texts\.size\(\), ([0-9]+)u\);/EXPECT_EQ(texts.size(), 1\1u);/' "$tests/piston_catalog_test.cpp"
expect_stop "a stated count of texts the rows cannot meet" "not the stated"

fresh; sed -i -E 's/EXPECT_EQ\(texts\.size\(\), ([0-9]+)u\);//' "$tests/piston_catalog_test.cpp"
expect_stop "the stated count of texts missing" "no stated count of texts"

fresh; rm "$data/ross.txt"
expect_stop "a make's data file missing" "no data file of piston_tables::Ross"

fresh; rm "$tests/piston_makers_rows.h"
expect_stop "the maker's own rows missing" "piston_makers_rows.h"

fresh; rm "$tests/piston_catalog_test.cpp"; mkdir "$tests/piston_catalog_test.cpp"
expect_stop "an input that cannot be read" "cannot read"

fresh; sed -i '0,/^    ours /s//    our /' "$data/ross.txt"
expect_stop "a broken line of a data file" "ross.txt"

fresh; sed -i '0,/^    given$/s//    ours 4.030 1.500/' "$data/ross.txt"
expect_stop "a row of ours without its dome" "ross.txt"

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
