#!/usr/bin/env bash
# Starts a copy of run.sh again and again and checks, each time, whether it
# went through the set-up (configured and built) or started the program at
# once. Usage: run_test.sh <project folder>
set -euo pipefail
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/plemvar-run-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
project=$work/project
stubs=$work/stubs
log=$work/calls
mkdir -p "$project/scripts" "$project/src" "$stubs"
cp "$source_dir/run.sh" "$project/"
cp "$source_dir/scripts/setup.sh" "$source_dir/scripts/project-files.sh" "$project/scripts/"
echo 'project(x)' >"$project/CMakeLists.txt"
echo 'int main() {}' >"$project/src/main.cpp"
echo 'int a;' >"$project/src/a.cpp"

# Every package is installed; installing one is a fault here.
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$stubs/dpkg-query"
for tool in apt-get sudo localedef; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$log" >"$stubs/$tool"
done
# CMake: configuring makes the build folder, building writes a program that
# says it started.
cat >"$stubs/cmake" <<STUB
#!/bin/sh
echo "cmake \$*" >>"$log"
case "\$1" in
  --build) printf '#!/bin/sh\necho started "\$@"\n' >"\$2/plemvar"; chmod +x "\$2/plemvar" ;;
  *) while [ \$# -gt 0 ]; do [ "\$1" = -B ] && mkdir -p "\$2"; shift; done ;;
esac
STUB
chmod +x "$stubs"/*
export PATH="$stubs:$PATH"

failures=0
# Runs ./run.sh and checks that it set up again (`set-up`) or not (`at once`),
# and that the program started.
start() {
  local expected=$1 what=$2 out got
  : >"$log"
  if ! out=$(cd "$project" && ./run.sh one two 2>&1); then
    echo "FAIL: $what: run.sh failed: $out"; failures=$((failures + 1)); return
  fi
  if grep -q "^cmake --build" "$log"; then got=set-up; else got="at once"; fi
  if grep -qv "^cmake" "$log"; then
    echo "FAIL: $what: asked the package system: $(cat "$log")"; failures=$((failures + 1))
  fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $what: started $got, expected $expected"; failures=$((failures + 1))
  elif [ "$out" != "started one two" ]; then
    echo "FAIL: $what: the program did not start with its arguments: $out"; failures=$((failures + 1))
  else
    echo "ok: $what: $got"
  fi
}

start set-up "the first start"
start "at once" "right after the first set-up"
start "at once" "again"
mkdir "$project/build-san" "$project/src/empty"
start "at once" "after a second build folder and an empty folder were made"
echo 'int b;' >>"$project/src/a.cpp"
start set-up "after a source changed"
start "at once" "right after that set-up"
touch -d '2001-02-03 04:05:06' "$project/src/a.cpp"
start set-up "after a source was given back an older version's time"
cp -p "$project/src/a.cpp" "$project/src/new.cpp"
start set-up "after a file was added with an old time"
rm "$project/src/new.cpp"
start set-up "after a file was removed"
echo '# another package' >>"$project/scripts/setup.sh"
start set-up "after the set-up changed"
rm -f "$project/build/plemvar"
start set-up "after the program was removed"
# A build that fails leaves no mark of readiness, even when it got as far as
# writing the program: the next start sets up again.
rm -f "$project/build/plemvar"
mv "$stubs/cmake" "$stubs/cmake.good"
printf '#!/bin/sh\n"%s" "$@"\ncase "$1" in --build) exit 1 ;; esac\n' "$stubs/cmake.good" >"$stubs/cmake"
chmod +x "$stubs/cmake"
if (cd "$project" && ./run.sh >/dev/null 2>&1); then
  echo "FAIL: run.sh went on after a failed build"; failures=$((failures + 1))
fi
mv "$stubs/cmake.good" "$stubs/cmake"
start set-up "after a failed build"
start "at once" "after the set-up that mended it"

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
