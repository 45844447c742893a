#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite in the
# default build and under AddressSanitizer + UndefinedBehaviorSanitizer, and
# gives every fuzz target of the sanitizer tree a short run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)

build_and_test() {
  local preset=$1
  shift
  echo "== $preset build" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" "$@"
  ctest --preset "$preset" --parallel "$jobs"
}

# What the default tree's tests run, not the benchmarks: its full build
# (cmake --build --preset default) makes those too.
build_and_test default --target tests/all examples/all program/all resources/all
build_and_test sanitize

scripts/fuzz-smoke.sh
