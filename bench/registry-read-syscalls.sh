#!/usr/bin/env bash
# The system calls of a registry read of an unchanged hive: runs the registry bench's
# --reads-only mode under strace and counts, per read, the calls made between its two
# marker lines. An unchanged hive should cost one stat and nothing else: no open, no
# read of the file, no lock.
# Usage: bench/registry-read-syscalls.sh [build/default/bench/bench_RegistryBench] [reads]
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build/default/bench/bench_RegistryBench}
reads=${2:-1000}
command -v strace >/dev/null || { echo "strace is needed (scripts/install-deps.sh installs it)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

strace -f -o "$scratch/trace" "$bench" --reads-only "$reads" >/dev/null
python3 - "$scratch/trace" "$reads" <<'PY'
import collections, re, sys
trace, reads = sys.argv[1], int(sys.argv[2])
counts, counting = collections.Counter(), False
for line in open(trace):
    if 'write(1, "reads\\n"' in line:
        counting = True
    elif 'write(1, "done\\n"' in line:
        break
    elif counting:
        call = re.match(r'(?:\d+\s+)?(\w+)\(', line)
        if call:
            counts[call.group(1)] += 1
print(f"system calls per read of an unchanged hive ({reads} reads):")
for name, count in sorted(counts.items(), key=lambda item: -item[1]):
    print(f"  {name:12} {count / reads:.3f}")
if not counts:
    print("  none")
PY
