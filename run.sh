#!/usr/bin/env bash
# Installs what building and running the program needs when it is missing,
# builds the program alone, and starts it (it needs a display: an X or Wayland
# session). Later, build/plemvar starts it without building.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh --program
exec ./build/plemvar "$@"
