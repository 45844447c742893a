#!/usr/bin/env bash
# Gives every libFuzzer target of the sanitizer tree a fixed number of inputs,
# starting from its seeds in fuzz/corpus/<name>/, all targets side by side. New
# inputs go to a scratch folder, so the seeds in the repository stay as they
# are; an input that crashes or trips a sanitizer is kept in build/fuzz-findings/.
# Expects the sanitizer tree to be built (scripts/test.sh builds it).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${KELVO_FUZZ_RUNS:-20000}
findings=$PWD/build/fuzz-findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fuzz_one() {
  local target=$1 name=${1##*/fuzz_}
  local seeds=()
  mkdir -p "$scratch/$name"
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  if "$target" -runs="$runs" -max_len=65536 -print_final_stats=0 -artifact_prefix="$findings/$name-" \
      "$scratch/$name" "${seeds[@]}" >"$scratch/$name.log" 2>&1; then
    echo "== fuzz $name: $runs runs, clean" >&2
  else
    echo "== fuzz $name: FAILED, input kept in $findings" >&2
    tail -50 "$scratch/$name.log" >&2
    touch "$scratch/failed"
  fi
}

for target in build/sanitize/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  # As many at once as there are cores.
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  fuzz_one "$target" &
done
wait
[ ! -e "$scratch/failed" ]
