#!/usr/bin/env bash
# The piston rows generator stops at a missing or broken input: run on a copy
# of its inputs with one thing taken away or broken at a time, it must exit
# non-zero and say what is wrong, and write no table.
#   stops_test.sh <pistonrows program> <repository>
set -u
generator=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh copy of every input the generator reads.
fresh() {
  rm -rf "$work/repo" "$work/out"
  mkdir -p "$work/repo/tests/catalogs" "$work/repo/tools/pistonrows"
  cp "$repo"/tests/catalogs/piston_makers_rows.h "$repo"/tests/catalogs/piston_catalog_test.cpp \
     "$repo"/tests/catalogs/*_pistons_test.cpp "$work/repo/tests/catalogs/"
  cp -r "$repo/tools/pistonrows/pistons" "$work/repo/tools/pistonrows/"
}

failures=0
# expect_stop <what the case breaks> <text the message must hold>
expect_stop() {
  local rc
  "$generator" "$work/repo" "$work/out" >"$work/stdout" 2>"$work/stderr"
  rc=$?
  if [ "$rc" -eq 0 ]; then
    echo "FAIL: $1: the generator exited 0"
    failures=$((failures + 1))
  elif ! grep -qF -- "$2" "$work/stderr"; then
    echo "FAIL: $1: exit $rc, but the message does not say \"$2\":"
    cat "$work/stderr"
    failures=$((failures + 1))
  elif [ -n "$(ls -A "$work/out" 2>/dev/null)" ]; then
    echo "FAIL: $1: tables written although it stopped"
    failures=$((failures + 1))
  else
    echo "ok: $1: $(head -n 1 "$work/stderr")"
  fi
}

tests=$work/repo/tests/catalogs
data=$work/repo/tools/pistonrows/pistons

fresh
"$generator" "$work/repo" "$work/out" >/dev/null 2>"$work/stderr" || {
  echo "FAIL: the generator stops on its inputs as they are:"; cat "$work/stderr"; exit 1; }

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

[ "$failures" -eq 0 ]
