#!/usr/bin/env bash
# Installs what Plemvar needs (Debian), then configures and builds it with all
# cores:
#   scripts/setup.sh --program            what building and running the program
#                                         needs; builds the program alone in ./build
#   scripts/setup.sh [target...]          and the test tools; builds everything (or
#                                         the named targets) in ./build, GCC
#   scripts/setup.sh --sanitize [target...]
#                                         the same in ./build-san, Clang with
#                                         AddressSanitizer, UndefinedBehaviorSanitizer
#                                         and the fuzz target
# Run by run.sh (--program), test.sh and test-sanitized.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# A project folder that cannot be written (a read-only mount or disc, another
# user's folder) can hold no build: say so in one line before anything is
# written, instead of what the first write would say, with a command that
# copies it, pasted as it stands, into a new folder in the home folder that
# can be written (a plain copy keeps the modes of a disc's files, which forbid
# writing): ~/plemvar, or ~/plemvar-2 and on when that is taken (this very
# folder, say).
if [ ! -w . ]; then
  home=~ copy=plemvar
  for ((i = 2; ; i++)); do
    [ -e "$home/$copy" ] || [ -L "$home/$copy" ] || break
    copy=plemvar-$i
  done
  echo "Plemvar: this folder is read-only ($PWD); copy it somewhere writable first," \
    "e.g. cp -r $(printf %q "$PWD") ~/$copy && chmod -R u+w ~/$copy" >&2
  exit 1
fi

mode=tests
case "${1:-}" in
  --program) mode=program; shift ;;
  --sanitize) mode=sanitize; shift ;;
esac

# Building and running the program: the compiler, CMake, Ninja, Qt (with its
# X platform plugin, and its Wayland platform plugin, so that a Wayland
# session is served as itself), libxcb's headers (the windows' ground colour
# on X) and a font.
packages=(build-essential cmake ninja-build qt6-base-dev qt6-wayland libgl-dev libxcb1-dev fonts-dejavu-core)
if [ "$mode" != program ]; then
  # The tests: GoogleTest, Google Benchmark, pdftotext for the printed sheets;
  # clang, libclang-rt-dev (libFuzzer and the sanitizer runtimes) and llvm (the
  # symbolizer that puts file names and lines into sanitizer reports) for the
  # sanitizer build and the fuzz target; an X server, a window manager, xdotool
  # and xprop for the end-to-end tests; locales for a comma-decimal locale;
  # Noto's fixed-pitch face, which most desktops have and which then stands for
  # "monospace" in place of DejaVu's, as there; the layout tests run once more
  # under each of the two (tests/fonts).
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils clang libclang-rt-dev llvm
             xvfb openbox xdotool x11-utils locales fonts-noto-mono)
fi
dir=build
[ "$mode" = sanitize ] && dir=build-san
# Ninja builds a file newer than what was built from it. A file given back
# with an older time (cp -p, tar, rsync -a, unzip) is not, so every file whose
# size or time differs from what the last set-up of this build folder listed
# (.listed there; or the ready mark, in a build folder set up before there
# was such a list) is given the present time first: whatever this or any
# later build makes from it is then made again. A changed link gives its
# target the present time, when that is a file of the project.
mkdir -p "$dir"
listed=$dir/.listed
before=$listed
[ -f "$before" ] || before=$dir/.ready
if [ -f "$before" ]; then
  bash scripts/project-files.sh | LC_ALL=C comm -23 - "$before" | cut -f1 |
    while IFS= read -r path; do
      if [ -L "$path" ]; then
        target=$(realpath -q -- "$path") || continue
        case "$target" in "$PWD"/*) touch -c -- "$target" ;; esac
      else
        touch -c -- "$path"
      fi
    done
fi
# The project's files as this set-up began: once every package is found and
# the program is built in ./build, they become build/.ready, and run.sh starts
# the program straight away while the project's files stay as listed there.
ready_new=$(mktemp "${TMPDIR:-/tmp}/plemvar-ready.XXXXXX")
trap 'rm -f "$ready_new"' EXIT
bash scripts/project-files.sh >"$ready_new"
cp "$ready_new" "$listed"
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

# The tests check the number texts under a comma-decimal desktop locale:
# de_DE.UTF-8, generated when missing.
if [ "$mode" != program ] && ! locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

if [ "$mode" = sanitize ]; then
  # No benchmarks: they time nothing useful under the sanitizers.
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPLEMVAR_SANITIZE=ON -DPLEMVAR_FUZZ=ON -DPLEMVAR_BENCH=OFF >/dev/null
  # Test discovery runs the test programs while building.
  source scripts/sanitizer-env.sh
elif [ "$mode" = program ]; then
  # Without the test tools the tests cannot be configured; a build the test
  # commands configured keeps its settings.
  options=()
  [ -f "$dir/CMakeCache.txt" ] || options=(-DPLEMVAR_TESTS=OFF -DPLEMVAR_BENCH=OFF)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
  set -- plemvar
else
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLEMVAR_TESTS=ON -DPLEMVAR_BENCH=ON >/dev/null
fi
# Targets to build may be named; all by default.
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# A build of the program in ./build (alone, or with everything) marks it ready
# once it succeeds; until then, run.sh takes the full way.
marks_ready=false
[ "$dir" = build ] && { (($# == 0)) || [ "$mode" = program ]; } && marks_ready=true
if $marks_ready; then rm -f "$dir/.ready"; fi
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
if $marks_ready; then mv "$ready_new" "$dir/.ready"; fi
