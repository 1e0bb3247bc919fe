#!/usr/bin/env bash
# Lists every file of the project (not .git, not the build folders build/ and
# build-san/) with its size and the time of its last change, one a line,
# sorted; a symbolic link also with what it points to. Two lists alike mean no
# file was added, removed or changed in between; folders are left out, since
# their own times change when anything is made in them (build/ in the project
# folder, say).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
find . \( -path ./.git -o -path ./build -o -path ./build-san \) -prune -o \
  \( -type f -printf '%P\t%s\t%T@\n' \) -o \( -type l -printf '%P\t%s\t%T@\t%l\n' \) |
  LC_ALL=C sort
