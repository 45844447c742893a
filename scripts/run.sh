#!/usr/bin/env bash
# Installs what is missing, builds the program and runs its shell with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target vantoria >/dev/null
exec build/default/program/vantoria "$@"
