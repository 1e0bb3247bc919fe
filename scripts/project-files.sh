#!/usr/bin/env bash
# Lists every file of the project with its size and the time of its last
# change, one a line, sorted; a symbolic link also with what it points to.
# Two lists alike mean no file was added, removed or changed in between.
# Left out: .git, the build folders build/ and build-san/, and any other
# folder a CMake build was made in (one with a CMakeCache.txt directly inside
# it, whatever its name and however deep: build-debug/, cmake -B out/rel),
# with everything under it; folders themselves too, since their own times
# change when anything is made in them (build/ in the project folder, say).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
find . \( -path ./.git -o -path ./build -o -path ./build-san \) -prune -o \
  \( -type f -printf '%P\t%s\t%T@\n' \) -o \( -type l -printf '%P\t%s\t%T@\t%l\n' \) |
  awk -F '\t' '
    { line[NR] = $0 }
    NF == 3 && $1 ~ /.\/CMakeCache\.txt$/ { built[substr($1, 1, length($1) - length("CMakeCache.txt"))] = 1 }
    END {
      for (i = 1; i <= NR; i++) {
        kept = 1
        for (folder in built) if (index(line[i], folder) == 1) kept = 0
        if (kept) print line[i]
      }
    }' |
  LC_ALL=C sort
