#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed number of
# inputs, starting from its seeds in fuzz/corpus/<name>/. New inputs go to a
# scratch folder, so the seeds in the repository stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${KELVO_FUZZ_RUNS:-20000}
echo "== fuzz build" >&2
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  mkdir -p "$scratch/$name"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "== fuzz $name ($runs runs)" >&2
  "$target" -runs="$runs" -max_len=65536 -print_final_stats=0 "$scratch/$name" "${seeds[@]}" \
    >"$scratch/$name.log" 2>&1 || { tail -50 "$scratch/$name.log"; exit 1; }
done
