#!/usr/bin/env bash
# The piston rows generator stops at a missing or broken input: run on copies
# of its inputs with one thing taken away or broken in each, it must exit
# non-zero, say what is wrong (with the file and line where there is one) and
# write no table.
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
  cp -r "$repo/tools/pistonrows/pistons" "$repo/tools/pistonrows/builds.txt" "$case_dir/repo/tools/pistonrows/"
}

# stop <what the case breaks> <text the message must hold> <the edit, run in
# the copy>: runs the generator on a copy broken by the edit, in the
# background; its verdict goes to <case>/verdict, "ok" first when it holds.
stop() {
  fresh
  (cd "$case_dir/repo" && eval "$3") || echo "FAIL: $1: the edit failed" >"$case_dir/verdict"
  (
    dir=$case_dir
    [ -e "$dir/verdict" ] && exit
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

m=makers/pistons
d=tools/pistonrows/pistons

# The makers' own lists and what they state.
stop "a maker's list missing" "makers/pistons holds no list of ross" "rm $m/ross.txt"
stop "a block's stated ratio span missing" "states no ratio span" "sed -i '0,/^ratio /{/^ratio /d}' $m/manley.txt"
stop "a ratio span whose ends are the wrong way round" "trw.txt:6: a ratio span is its lowest and highest ratio" \
  "sed -i 's/^ratio 0 8.52 8.80$/ratio 0 8.80 8.52/' $m/trw.txt"
stop "a ratio span with one end" "trw.txt:7: a ratio span is its lowest and highest ratio" \
  "sed -i 's/^ratio 1 8.0 12.6$/ratio 1 8.0/' $m/trw.txt"
stop "a ratio span with a word after it" "trw.txt:7: a ratio span is its lowest and highest ratio" \
  "sed -i 's/^ratio 1 8.0 12.6$/ratio 1 8.0 12.6 13.0/' $m/trw.txt"
stop "a ratio with two points" "trw.txt:7: a ratio span is its lowest and highest ratio: ratio 1 8.7.1 12.6" \
  "sed -i 's/^ratio 1 8.0 12.6$/ratio 1 8.7.1 12.6/' $m/trw.txt"
stop "a stated dome with two points" "brc.txt:8: not a figure: 16.5.1" "sed -i 's/^domes 0 16.5 /domes 0 16.5.1 /' $m/brc.txt"
stop "a stated height that is no figure" "not a figure: 1.79O" "sed -i 's/^heights 0 1.790 /heights 0 1.79O /' $m/brc.txt"
stop "a block's rows that are no count" "trw.txt:5: not a count of rows: 1O" "sed -i 's/^blocks 10 /blocks 1O /' $m/trw.txt"
stop "a list without its make" "no make or no blocks" "sed -i '/^make /d' $m/trw.txt"
stop "a make without its caption" "trw.txt:4: a make without its caption" "sed -i 's/^make TRW$/make/' $m/trw.txt"
stop "a line of a maker's list that is no item" "trw.txt:5: not an item of a list: rows " "sed -i '5i rows 0 0 \"x\"' $m/trw.txt"
stop "a make given twice" "trw.txt:5: a second make line (the first at line 4)" "sed -i '5i make TRW' $m/trw.txt"
stop "the blocks given twice" "trw.txt:6: a second blocks line (the first at line 5)" "sed -i '6i blocks 10 22' $m/trw.txt"
stop "a block's ratio span given twice" "trw.txt:7: a second ratio line of block 0 (the first at line 6)" \
  "sed -i '7i ratio 0 8.52 8.80' $m/trw.txt"
stop "a line of a maker's list ending in CR LF" "trw.txt:5: a line that ends in CR LF" "sed -i '5s/\$/\\r/' $m/trw.txt"
stop "a byte of a maker's list that is not UTF-8" "trw.txt:2: a byte that is not UTF-8" "sed -i '2s/\$/\\xff/' $m/trw.txt"
stop "a row of a block the list does not have" "no block 17 among the blocks" "sed -i '0,/^row 0 /s//row 17 /' $m/trw.txt"
stop "a row beyond its block's rows" "no row 10 in block 0" "sed -i '0,/^row 0 0 /s//row 0 10 /' $m/trw.txt"
stop "a row's text without its quotes" "trw.txt:23: a row's text not in double quotes" \
  "sed -i '0,/^row 0 0 \"\\(.*\\)\"\$/s//row 0 0 \\1/' $m/trw.txt"
stop "a word after a row's text" "trw.txt:23: words after a row's text" "sed -i '23s/\$/ 8.6/' $m/trw.txt"
stop "a quote inside a row's text" "je.txt:15: a quote inside a row's text" "sed -i '15s/5.0cc/5.0\"cc/' $m/je.txt"
stop "a letter in a row's figure" "je.txt:15: not a piston row" "sed -i '15s/ 4.005 / 4.O05 /' $m/je.txt"
stop "a row's text a column short" "je.txt:15: not a piston row" "sed -i '15s/ 4.005     / 4.005    /' $m/je.txt"
stop "a row's text that is not printable" "je.txt:15: a byte that is no printable character" \
  "sed -i '15s/5.0cc/5.0\\xc2\\xb5c/' $m/je.txt"
stop "two rows at one place" "a second row at block 0 row 0" "sed -i '0,/^row 0 1 /s//row 0 0 /' $m/trw.txt"
stop "a row set apart from a rule the tests do not have" "trw.txt:72: no rule is named \"deck\"" \
  "echo 'apart deck 12 3: proud' >>$m/trw.txt"
stop "a row set apart without its reason" "trw.txt:72: an apart line is \"apart <rule> <block> <row>[ <row>]: <reason>\"" \
  "echo 'apart short-block 12 3' >>$m/trw.txt"
stop "a row set apart with an empty reason" "trw.txt:72: an apart line names its reason after \": \"" \
  "echo 'apart short-block 12 3: ' >>$m/trw.txt"
stop "one row set apart from a rule of pairs" "trw.txt:72: an apart line is" "echo 'apart one-engine 2 0: why' >>$m/trw.txt"
stop "a pair set apart from a rule of one row" "trw.txt:72: an apart line is" "echo 'apart short-block 12 3 4: why' >>$m/trw.txt"
stop "a pair set apart that is one row" "trw.txt:72: a pair of one row" "echo 'apart one-engine 2 1 1: why' >>$m/trw.txt"
stop "a row set apart beyond its block" "trw.txt:72: no row 11 in block 12" "echo 'apart short-block 12 11: why' >>$m/trw.txt"
stop "a row set apart in a block the list does not have" "trw.txt:72: no block 17 among the blocks" \
  "echo 'apart short-block 17 0: why' >>$m/trw.txt"
stop "a row set apart with a quote in its reason" "trw.txt:72: a double quote in a reason" \
  "printf 'apart short-block 12 4: the row \\042 3.910\\042\\n' >>$m/trw.txt"
stop "a row set apart twice from one rule" "trw.txt:72: a second apart line of these rows from short-block (the first at line 68)" \
  "echo 'apart short-block 12 3: again' >>$m/trw.txt"
stop "a stated count of texts the rows cannot meet" "catalog.txt:2: the rows show" \
  "sed -i -E 's/^texts ([0-9]+)\$/texts 1\\1/' $m/catalog.txt"
stop "the stated count of texts missing" "no stated count of texts" "sed -i '/^texts /d' $m/catalog.txt"
stop "the count of texts given twice" "catalog.txt:3: a second texts line (the first at line 2)" \
  "echo 'texts 3061' >>$m/catalog.txt"
stop "a word after the count of texts" "catalog.txt:2: texts is one count" "sed -i '2s/\$/ texts/' $m/catalog.txt"
stop "a line of the catalog that is no item" "catalog.txt:3: not an item of the catalog" "echo 'rows 9' >>$m/catalog.txt"
stop "an input that cannot be read" "catalog.txt: not a file" "rm $m/catalog.txt; mkdir $m/catalog.txt"
stop "the makers' lists missing" "catalog.txt: no such file" "rm -r $m"

# The data files of the tables and the maker's own rows in them.
stop "a make's data file missing" "no data file of Ross" "rm $d/ross.txt"
stop "a broken line of a data file" "ross.txt:13: not \"ours <bore> <height> <dome>\":     our " \
  "sed -i '0,/^    ours /s//    our /' $d/ross.txt"
stop "a row of ours without its dome" "ross.txt:13: not" "sed -i '13s/ -4.0\$//' $d/ross.txt"
stop "a word after a row of ours" "ross.txt:14: not" "sed -i '14s/\$/ 1.0/' $d/ross.txt"
stop "a figure of ours with two points" "ross.txt:14: not" "sed -i '14s/ 1.560 / 1.5.60 /' $d/ross.txt"
stop "a line of a data file ending in CR LF" "ross.txt:14: a line that ends in CR LF" "sed -i '14s/\$/\\r/' $d/ross.txt"
stop "a given line, which the maker's list gives" "ross.txt:13: not \"ours <bore> <height> <dome>\":     given" \
  "sed -i '13s/.*/    given/' $d/ross.txt"
stop "a row of ours too few" "makers/pistons/ross.txt:5: the list states 141 rows of block 0, 4 of them the maker's own" \
  "sed -i '13d' $d/ross.txt"
stop "a block of another length than the maker's" "makers/pistons/ross.txt:5: the list states 141 rows of block 0, 4 of them the maker's own; " \
  "sed -i '0,/^};\$/s//    ours 4.030 1.500 5.0\\n};/' $d/ross.txt"
stop "another number of blocks than the maker's" "makers/pistons/ross.txt:5: the list states 14 blocks" \
  "sed -i 's/^blocks \\(.*\\)\$/blocks \\1 1/' $m/ross.txt"
stop "a data file without its table function" "ross.txt: no table function" \
  "sed -i 's/return kBlocks; }/return kBlocks;}/' $d/ross.txt"
stop "a block for an engine type the program does not have" "unknown engine key k::Ford287" \
  "sed -i '0,/k::Ford289_302/s//k::Ford287/' $d/trw.txt"
stop "a block for no engine type" "no engine key in ForKey(AnyBore())" \
  "sed -i 's/ForKey(k::Ford289_302, AnyBore())/ForKey(AnyBore())/' $d/trw.txt"
stop "a data file that cannot be read" "ross.txt: not a file" "rm $d/ross.txt; mkdir $d/ross.txt"
stop "a data file whose table of blocks is not closed" "unbalanced braces" \
  "sed -i 's/, kBlock12},\$/, kBlock12}, {{{/' $d/ross.txt"
stop "the data folder missing" "pistonrows: " "rm -r $d"

# What a piston of each engine type is built for.
b=tools/pistonrows/builds.txt
stop "the builds missing" "builds.txt: no such file" "rm $b"
stop "an engine type without its builds" "builds.txt: no line of the engine type Ford FE block" "sed -i '/^FordFE /d' $b"
stop "an engine type given twice" "builds.txt:11: a second line of SBChevySmallJournal" \
  "sed -i '10i SBChevySmallJournal rod 5.7 cranks 3.48' $b"
stop "an engine type the program does not have" "builds.txt:10: no engine type Ford287" \
  "sed -i '10i Ford287 rod 5.7 cranks 3.48' $b"
stop "a crank with two points" "builds.txt:10: not a figure: 3.4.8" "sed -i '10s/ 3.48 / 3.4.8 /' $b"
stop "a builds line without its cranks" "builds.txt:10: not \"<engine type> rod <rod> cranks <stroke>...\"" \
  "sed -i '10s/ cranks .*\$//' $b"

wait
failures=0
for verdict in "$work"/*/verdict; do
  cat "$verdict"
  grep -q '^ok: ' "$verdict" || failures=$((failures + 1))
done
[ "$n" -eq "$(ls "$work"/*/verdict | wc -l)" ] || { echo "FAIL: a case gave no verdict"; exit 1; }
[ "$failures" -eq 0 ]
