#!/usr/bin/env bash
# Installs what Plemvar needs to build and test (Debian), then configures and
# builds it with all cores (only the named targets, if any):
#   scripts/setup.sh [target...]             in ./build, GCC
#   scripts/setup.sh --sanitize [target...]  in ./build-san, Clang with AddressSanitizer,
#                                            UndefinedBehaviorSanitizer and the fuzz target
# Run by run.sh, test.sh and test-sanitized.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

sanitize=false
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=true
  shift
fi

# clang, libclang-rt-dev (libFuzzer and the sanitizer runtimes) and llvm (the
# symbolizer that puts file names and lines into sanitizer reports) serve the
# sanitizer build and the fuzz target.
packages=(build-essential cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core poppler-utils clang libclang-rt-dev llvm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests (all targets) check the number texts under a comma-decimal desktop
# locale: de_DE.UTF-8, generated from the package locales when missing.
if (($# == 0)); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q "install ok installed"; then
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends locales
  fi
  installed_locales=$(locale -a 2>/dev/null || true)
  if ! grep -qix 'de_DE\.utf-\?8' <<<"$installed_locales"; then
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
fi

if $sanitize; then
  # No benchmarks: they time nothing useful under the sanitizers.
  dir=build-san
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPLEMVAR_SANITIZE=ON -DPLEMVAR_FUZZ=ON -DPLEMVAR_BENCH=OFF >/dev/null
  # Test discovery runs the test programs while building.
  source scripts/sanitizer-env.sh
else
  dir=build
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Targets to build may be named (run.sh builds just the program); all by default.
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
