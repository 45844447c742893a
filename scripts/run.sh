#!/usr/bin/env bash
# Installs what is missing, builds the program and runs its shell with the given
# arguments. The program runs in the caller's folder, so relative file names (the
# headless screen picture, a silent log) land there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
(
  cd "$root"
  cmake --preset default >/dev/null
  cmake --build --preset default --target vantoria >/dev/null
)
exec "$root/build/default/program/vantoria" "$@"
