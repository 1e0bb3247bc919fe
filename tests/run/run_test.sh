#!/usr/bin/env bash
# Starts a copy of run.sh again and again and checks, each time, whether it
# went through the set-up (configured and built) or started the program at
# once. Usage: run_test.sh <project folder> <part>: part 1 the starts with
# and without changes, part 2 failed builds, an old ready mark and a
# read-only mount, part 3 folders a user may not write and the copy the
# program says to make (parts, so that each stays well inside its time limit
# on a busy machine).
set -euo pipefail
source_dir=$1
part=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/plemvar-run-test.XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
project=$work/project
# A folder copied from a disc: a blank in its name.
if [ "$part" = 3 ]; then project="$work/Plemvar 1.0"; fi
stubs=$work/stubs
log=$work/calls
mkdir -p "$project/scripts" "$project/src" "$stubs"
cp "$source_dir/run.sh" "$project/"
cp "$source_dir/scripts/setup.sh" "$source_dir/scripts/project-files.sh" "$source_dir/scripts/sanitizer-env.sh" \
  "$project/scripts/"
echo 'project(x)' >"$project/CMakeLists.txt"
echo 'int main() {}' >"$project/src/main.cpp"
echo 'int a;' >"$project/src/a.cpp"

# Every package is installed; installing one is a fault here. Asking
# whether one is installed is noted in the log.
printf '#!/bin/sh\necho "dpkg-query $*" >>"%s"\nprintf "install ok installed"\n' "$log" >"$stubs/dpkg-query"
for tool in apt-get sudo localedef; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$log" >"$stubs/$tool"
done
# CMake: configuring makes the build folder; building the program (no
# target named, or plemvar) compiles, as Ninja does, each source newer than
# its object (or without one), then writes a program that says it started.
# Building names what it compiles in the log. With the file edit-during-build
# in the work folder, the build then changes the source it names there, as a
# user's editor would meanwhile.
cat >"$stubs/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$*" >>"$log"
case "\$1" in
  --build)
    dir=\$2; shift 2
    program=true
    case " \$* " in *" --target "*) program=false ;; esac
    for arg in "\$@"; do [ "\$arg" = plemvar ] && program=true; done
    \$program || exit 0
    mkdir -p "\$dir/obj"
    for source in src/*.cpp; do
      object="\$dir/obj/\${source#src/}.o"
      if [ ! -e "\$object" ] || [ "\$source" -nt "\$object" ]; then
        cp "\$source" "\$object"; echo "compiled \$source" >>"$log"
      fi
    done
    printf '#!/bin/sh\necho started "\$@"\n' >"\$dir/plemvar"; chmod +x "\$dir/plemvar"
    if [ -f "$work/edit-during-build" ]; then
      echo '// edited during the build' >>"\$(cat "$work/edit-during-build")"; rm "$work/edit-during-build"
    fi ;;
  *) while [ \$# -gt 0 ]; do [ "\$1" = -B ] && mkdir -p "\$2"; shift; done ;;
esac
STUB
# The comma-decimal locale the tests need is there.
printf '#!/bin/sh\necho de_DE.utf8\n' >"$stubs/locale"
chmod +x "$stubs"/*
export PATH="$stubs:$PATH"

failures=0
fail() {
  echo "FAIL: $*"; failures=$((failures + 1))
}
# Runs ./run.sh (through the command in `runner`, when there is one) and
# checks that it set up again (`set-up`) or not (`at once`), that a set-up
# looked for and built what the program needs alone (no test tool, no test),
# that the program started, and (unless a third argument says the sources
# changed during the build) that it was built from every source as it is.
# Then waits until what the test changes next is newer than every object.
runner=()
start() {
  check_start "$@"
  after_the_last_build
}
check_start() {
  local expected=$1 what=$2 out got source
  : >"$log"
  if ! out=$(cd "$project" && "${runner[@]}" ./run.sh one two 2>&1); then
    fail "$what: run.sh failed: $out"; return
  fi
  if grep -q "^cmake --build" "$log"; then got=set-up; else got="at once"; fi
  if grep -qE "^(apt-get|sudo|localedef) " "$log"; then
    fail "$what: asked the package system: $(cat "$log")"
  fi
  if [ "$got" = set-up ] && { grep -q "^dpkg-query .* libgtest-dev$" "$log" ||
    ! grep -qxE "cmake --build build -j [0-9]+ --target plemvar" "$log"; }; then
    fail "$what: the set-up went beyond the program: $(grep -E "^cmake |libgtest" "$log")"
  fi
  if [ "$got" != "$expected" ]; then
    fail "$what: started $got, expected $expected"; return
  elif [ "$out" != "started one two" ]; then
    fail "$what: the program did not start with its arguments: $out"; return
  fi
  if [ -z "${3:-}" ]; then
    for source in "$project"/src/*.cpp; do
      if ! cmp -s "$source" "$project/build/obj/${source##*/}.o"; then
        fail "$what: started a program older than its source ${source#"$project"/}"; return
      fi
    done
  fi
  echo "ok: $what: $got"
}
# Waits until a file written now is newer than every object built so far:
# where the file system keeps coarse times (a few milliseconds), a change
# right after a build can otherwise bear the very time of its objects, and
# Ninja, like the stub, builds only what is newer. A user's changes come later.
after_the_last_build() {
  local probe=$work/probe object later
  for _ in $(seq 500); do
    touch "$probe"
    later=true
    for object in "$project"/build/obj/*; do [ "$probe" -nt "$object" ] || later=false; done
    if $later; then return; fi
    sleep 0.01
  done
  fail "the file times never passed the last build's"
}

if [ "$part" != 3 ]; then
start set-up "the first start"
start "at once" "right after the first set-up"
fi
if [ "$part" = 1 ]; then
start "at once" "again"
# The build folders and what is in them are no file of the project; a folder
# alone is none either.
mkdir -p "$project/build-san/tests" "$project/src/empty"
echo 'built' >"$project/build-san/tests/core_tests"
echo 'noted' >"$project/build/notes"
start "at once" "after a second build folder, files in both and an empty folder were made"
# So is any other folder a CMake build was made in (a CMakeCache.txt directly
# inside it), whatever its name and however deep (cmake -B gui, cmake -B b);
# a folder named like one that holds no such build is the project's.
for folder in build-rel out/debug gui b; do
  mkdir -p "$project/$folder/tests"
  echo '# CMake' >"$project/$folder/CMakeCache.txt"
  echo 'built' >"$project/$folder/tests/core_tests"
done
start "at once" "after other build folders were made"
echo 'built again' >>"$project/build-rel/tests/core_tests"
echo '# CMake again' >>"$project/out/debug/CMakeCache.txt"
start "at once" "after files in other build folders changed"
mkdir "$project/build-notes"
echo 'a note' >"$project/build-notes/todo.txt"
start set-up "after a file was added in a folder named like a build folder, with no build in it"
echo '#define BUILT 1' >"$project/buildinfo.h"
start set-up "after a file was added whose name begins like a build folder's"
mkdir "$project/build_helpers"
echo 'echo help' >"$project/build_helpers/help.sh"
start set-up "after a file was added in a folder whose name begins like a build folder's"
mkdir -p "$project/src/app/gui"
echo 'int g;' >"$project/src/app/gui/window.cpp"
start set-up "after a file was added deeper in a folder named like a build folder"
echo 'int h;' >>"$project/src/app/gui/window.cpp"
start set-up "after a file deeper in a folder named like a build folder changed"
mkdir "$project/bench"
echo 'int r;' >"$project/bench/reopen.cpp"
start set-up "after a file was added in a folder whose name begins with a build folder's (b)"
start "at once" "right after that set-up"
# An older version of a source, kept with an old time.
cp "$project/src/a.cpp" "$work/a.cpp.old"
touch -d '2001-02-03 04:05:06' "$work/a.cpp.old"
echo 'int b;' >>"$project/src/a.cpp"
start set-up "after a source changed"
start "at once" "right after that set-up"
# A source given back as an older version with its time (cp -p, tar, rsync
# -a): older than its object, it is built all the same.
cp -p "$work/a.cpp.old" "$project/src/a.cpp"
start set-up "after a source was given back as an older version with its time"
cp -p "$project/src/a.cpp" "$project/src/main.cpp"
start set-up "after a source was replaced by a file with an old time"
cp -p "$project/src/a.cpp" "$project/src/new.cpp"
start set-up "after a file was added with an old time"
rm "$project/src/new.cpp"
start set-up "after a file was removed"
echo '# another package' >>"$project/scripts/setup.sh"
start set-up "after the set-up changed"
rm -f "$project/build/plemvar"
start set-up "after the program was removed"
# A source edited while the program builds is built at the next start.
echo "$project/src/a.cpp" >"$work/edit-during-build"
echo 'int c;' >>"$project/src/a.cpp"
start set-up "after a source changed, which changed again during the build" built-before-the-edit
start set-up "after a source changed during the last build"
start "at once" "right after that set-up"
elif [ "$part" = 2 ]; then
cp -p "$project/src/a.cpp" "$work/a.cpp.old"
touch -d '2001-02-03 04:05:06' "$work/a.cpp.old"
echo 'int b;' >>"$project/src/a.cpp"
start set-up "after a source changed"
# A set-up that builds named targets (the test commands' way), or builds
# everything in the sanitizer build folder, leaves the program as it was: the
# next start builds it.
for options in core_tests --sanitize; do
  echo 'int d;' >>"$project/src/a.cpp"
  if ! (cd "$project" && bash scripts/setup.sh $options >/dev/null 2>&1); then
    fail "scripts/setup.sh $options failed"
  fi
  start set-up "after a source changed and scripts/setup.sh $options ran"
  start "at once" "right after that set-up"
done
# Symbolic links are files of the project: added, or pointed elsewhere (even
# keeping the length and the time of the link), they set up again.
echo 'int e;' >"$project/src/e.cpp"
start set-up "after a source was added"
ln -s a.cpp "$project/src/link.h"
touch -h -d '2001-02-03 04:05:06' "$project/src/link.h"
start set-up "after a link was added"
start "at once" "right after that set-up"
ln -sfn e.cpp "$project/src/link.h"
touch -h -d '2001-02-03 04:05:06' "$project/src/link.h"
start set-up "after a link was pointed elsewhere, keeping its length and time"
start "at once" "right after that set-up"
# A changed link to a file outside the project sets up again, and leaves the
# time of that file as it was.
echo 'int shared;' >"$work/shared.h"
touch -d '2001-02-03 04:05:06' "$work/shared.h"
ln -s "$work/shared.h" "$project/src/shared.h"
start set-up "after a link to a file outside the project was added"
if [ "$(stat -c %Y "$work/shared.h")" != "$(date -d '2001-02-03 04:05:06' +%s)" ]; then
  fail "the set-up changed the time of a file outside the project"
fi
# A build that fails leaves no mark of readiness, even when it got as far as
# writing the program: the next start sets up again. A source given back an
# older version's time before a build that failed is built all the same.
rm -f "$project/build/plemvar"
mv "$stubs/cmake" "$stubs/cmake.good"
printf '#!/bin/sh\n"%s" "$@"\ncase "$1" in --build) exit 1 ;; esac\n' "$stubs/cmake.good" >"$stubs/cmake"
chmod +x "$stubs/cmake"
if (cd "$project" && ./run.sh >/dev/null 2>&1); then
  fail "run.sh went on after a failed build"
fi
after_the_last_build
cp -p "$work/a.cpp.old" "$project/src/a.cpp"
printf '#!/bin/sh\necho "cmake $*" >>"%s"\ncase "$1" in --build) exit 1 ;; esac\n' "$log" >"$stubs/cmake"
if (cd "$project" && ./run.sh >/dev/null 2>&1); then
  fail "run.sh went on after a build that failed before it built anything"
fi
mv "$stubs/cmake.good" "$stubs/cmake"
start set-up "after failed builds"
start "at once" "after the set-up that mended it"
# A build folder set up before the set-up kept its list of the project's
# files has the ready mark alone to tell what changed.
rm -f "$project/build/.listed"
echo 'int main() { return 1; }' >"$work/main.cpp.old"
touch -d '2001-02-03 04:05:06' "$work/main.cpp.old"
cp -p "$work/main.cpp.old" "$project/src/main.cpp"
start set-up "after a source was given back as an older version with its time, the ready mark alone kept"
# A project folder mounted read-only (a mount namespace of its own: no file
# permission keeps root from writing) starts the program at once while
# nothing changed; after a change, run.sh says in one line that the folder is
# read-only and where to copy it, and neither configures nor builds.
read_only='mount --bind -o ro "$0" "$0" && cd "$0" && exec "$@"'
namespace=
for option in -m -rm; do
  if reason=$(unshare "$option" sh -c "$read_only" "$project" true 2>&1); then namespace=$option; break; fi
done
if [ -z "$namespace" ]; then
  echo "skip: the read-only folder: no read-only mount can be made here ($reason)"
else
  mkdir "$work/home"
  runner=(env HOME="$work/home" unshare "$namespace" sh -c "$read_only" "$project")
  start "at once" "in a read-only folder with nothing changed"
  echo 'int f;' >>"$project/src/a.cpp"
  : >"$log"
  said="Plemvar: this folder is read-only ($project); copy it somewhere writable first, e.g. cp -r $(printf %q "$project") ~/plemvar && chmod -R u+w ~/plemvar"
  if out=$(cd "$project" && "${runner[@]}" ./run.sh one two 2>&1); then
    fail "in a read-only folder after a change, run.sh went on: $out"
  elif [ "$out" != "$said" ]; then
    fail "in a read-only folder after a change, run.sh said: $out"
  elif grep -q "^cmake " "$log"; then
    fail "in a read-only folder after a change, run.sh configured or built: $(cat "$log")"
  else
    echo "ok: in a read-only folder after a change: says so"
  fi
  runner=()
fi
else
# A folder the user may not write, as a disc's files are (no write permission
# anywhere), tried as a user other than root (whom no permission keeps from
# writing): run.sh says in one line that the folder is read-only, with a
# command that, pasted into a shell as it stands, copies it into a new
# folder in the home folder, never onto itself, where the user may write
# every file and folder; there run.sh sets up and starts the program.
#
# The same folder once more as the home folder's own plemvar, before both
# are made read-only; and the home folders, each with a blank in its name.
home="$work/a home"
mkdir "$home" "$work/another home"
cp -a "$project" "$work/another home/plemvar"
: >"$log"
as=()
if [ "$(id -u)" = 0 ]; then
  if ! command -v setpriv >/dev/null; then
    echo "skip: the read-only folders: no setpriv to run as a user other than root"; exit 0
  fi
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  chown -R 65534:65534 "$work"
  if ! "${as[@]}" test -w "$work"; then
    echo "skip: the read-only folders: a user other than root cannot reach $work"; exit 0
  fi
fi
chmod -R a-w "$project" "$work/another home/plemvar"
# Runs ./run.sh in the read-only `project` as the user with the home folder
# `home`, then what it says to run as a shell would run it pasted, then
# ./run.sh in the copy that made.
copy_from_read_only() {
  local what=$1 out said command pasted before after made copy unwritable
  : >"$log"
  before=$(LC_ALL=C ls -A "$home")
  if out=$(cd "$project" && "${as[@]}" env HOME="$home" ./run.sh one two 2>&1); then
    fail "$what: run.sh went on: $out"; return
  fi
  said="Plemvar: this folder is read-only ($project); copy it somewhere writable first, e.g. "
  if [[ "$out" != "$said"?* || "$out" == *$'\n'* ]]; then
    fail "$what: run.sh said: $out"; return
  elif grep -q "^cmake " "$log"; then
    fail "$what: run.sh configured or built: $(cat "$log")"; return
  fi
  command=${out#"$said"}
  if ! pasted=$(cd "$home" && "${as[@]}" env HOME="$home" bash -c "$command" 2>&1); then
    fail "$what: $command failed: $pasted"; return
  fi
  after=$(LC_ALL=C ls -A "$home")
  made=$(LC_ALL=C comm -13 <(echo "$before") <(echo "$after"))
  if [ -z "$made" ] || [[ "$made" == *$'\n'* ]] || [ ! -d "$home/$made" ]; then
    fail "$what: $command made no one new folder in the home folder: $after"; return
  fi
  copy=$home/$made
  if ! diff -r "$project" "$copy" >/dev/null; then
    fail "$what: $command made no copy of the folder"; return
  fi
  unwritable=$("${as[@]}" find "$copy" ! -writable)
  if [ -n "$unwritable" ]; then
    fail "$what: after $command the user may not write ${unwritable%%$'\n'*}"; return
  fi
  echo "ok: $what: $command"
  local read_only=$project
  project=$copy runner=("${as[@]}" env HOME="$home")
  start set-up "$what: in the copy"
  start "at once" "$what: in the copy, right after its set-up"
  project=$read_only runner=()
}
copy_from_read_only "a read-only folder with a blank in its name"
# The folder already is ~/plemvar (copied there with its modes): its copy
# goes elsewhere.
home="$work/another home"
project=$home/plemvar
copy_from_read_only "a read-only folder that is ~/plemvar"
fi

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
