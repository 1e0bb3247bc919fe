#!/usr/bin/env bash
# Fuzzes the combination file reader for longer than the test suite does:
#   scripts/fuzz.sh [seconds [processes]]      (default 600 seconds, one process per core)
# Builds the fuzz target in ./build-san first. Inputs that add coverage
# collect in build-san/fuzz/corpus and are used again by the next run; a
# failing input is saved in build-san/fuzz as crash-<hash> and can be replayed:
#   build-san/fuzz/combination_file_fuzz build-san/fuzz/crash-<hash>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
processes=${2:-$(nproc)}
bash scripts/setup.sh --sanitize combination_file_fuzz fuzz_seeds
source scripts/sanitizer-env.sh
cd build-san/fuzz
parallel=()
((processes > 1)) && parallel=(-fork="$processes")
./combination_file_fuzz -max_total_time="$seconds" "${parallel[@]}" -print_final_stats=1 \
  -dict=../../fuzz/combination_file.dict corpus seeds
