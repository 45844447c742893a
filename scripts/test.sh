#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite in the
# default build and under AddressSanitizer + UndefinedBehaviorSanitizer, and
# gives every fuzz target of the sanitizer tree a short run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)

for preset in default sanitize; do
  echo "== $preset build" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$jobs"
done

scripts/fuzz-smoke.sh
