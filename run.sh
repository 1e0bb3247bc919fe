#!/usr/bin/env bash
# Installs what is missing, builds, and starts Plemvar.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
exec ./build/plemvar "$@"
