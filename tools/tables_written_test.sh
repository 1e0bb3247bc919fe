#!/usr/bin/env bash
# The table generators' write step (tables_written.cmake with COPY) replaces
# only the committed tables whose text changed and leaves the others as they
# were, times included, so that a build after it recompiles nothing more; the
# byte-for-byte check without COPY fails while a table differs and passes once
# it is written. Run with a stand-in generator that writes two tables.
#   tables_written_test.sh <tables_written.cmake>
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/committed"
cat >"$work/generator" <<'GEN'
#!/bin/sh
printf 'kept\n' >"$2/a_table.cpp"
printf 'changed\n' >"$2/b_table.cpp"
GEN
chmod +x "$work/generator"
printf 'kept\n' >"$work/committed/a_table.cpp"
printf 'was\n' >"$work/committed/b_table.cpp"
touch -d '2001-01-01 00:00:00' "$work/committed/a_table.cpp" "$work/committed/b_table.cpp"

run() {
  cmake -DGENERATOR="$work/generator" -DINPUT="$work" -DCOMMITTED="$work/committed" -DOUT="$work/out" \
        -DWRITE=tables_write -DEVERY='*_table.cpp' "$@" -P "$script" >"$work/log" 2>&1
}
fail() { echo "FAIL: $1"; cat "$work/log"; exit 1; }

run && fail "the check passes while b_table.cpp differs"
grep -q "b_table.cpp" "$work/log" || fail "the check does not name b_table.cpp"
run -DCOPY=ON || fail "the write step failed"
[ "$(cat "$work/committed/b_table.cpp")" = changed ] || fail "b_table.cpp not written"
[ "$(stat -c %Y "$work/committed/a_table.cpp")" = "$(date -d '2001-01-01 00:00:00' +%s)" ] ||
  fail "a_table.cpp written again although its text is unchanged"
[ "$(stat -c %Y "$work/committed/b_table.cpp")" != "$(date -d '2001-01-01 00:00:00' +%s)" ] ||
  fail "b_table.cpp keeps its old time"
run || fail "the check fails once the tables are written"
echo "ok: only the changed table written; the check passes after"
