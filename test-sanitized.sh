#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (Clang, in ./build-san) and runs them offscreen,
# the fuzz target of the combination file reader among them (a short fixed run).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh --sanitize
source scripts/sanitizer-env.sh
cd build-san
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
# The fuzz run's figures: inputs run, edges covered, corpus.
grep -ahE "^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" \
  Testing/Temporary/LastTest.log || true
