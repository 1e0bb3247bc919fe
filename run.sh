#!/usr/bin/env bash
# Installs what building and running the program needs when it is missing,
# builds the program alone, and starts it (it needs a display: an X or Wayland
# session). Later, build/plemvar starts it without building.
set -euo pipefail
cd "$(dirname "$0")"
# Nothing changed since the last set-up that found every package and left the
# program built (build/.ready, the project's files as that set-up found them
# when it began, written once it ended well): start the program at once,
# without asking the package system, configuring or building. Any file of the
# project added, removed or changed since (a source, a CMakeLists.txt, the
# package list in scripts/setup.sh) takes the full way below.
ready=build/.ready
if [ -x build/plemvar ] && [ -f "$ready" ] && bash scripts/project-files.sh | cmp -s - "$ready"; then
  exec ./build/plemvar "$@"
fi
bash scripts/setup.sh --program
exec ./build/plemvar "$@"
