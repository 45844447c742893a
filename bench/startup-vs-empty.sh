#!/usr/bin/env bash
# Start-up of the shell, headless, to its painted main form written as PNG, paired
# run by run with an empty C++ program linked against cairo, fontconfig and libX11
# only. Prints both medians and the median of the per-pair ratios.
# Usage: bench/startup-vs-empty.sh [build/default/program/vantoria] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
shell=${1:-build/default/program/vantoria}
runs=${2:-21}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/empty.cpp" <<'CPP'
#include <X11/Xlib.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
// Referenced so that the linker keeps all three libraries.
int main() { return cairo_version() > 0 && FcGetVersion() > 0 && XInitThreads() ? 0 : 1; }
CPP
g++ -O2 "$scratch/empty.cpp" -o "$scratch/empty" $(pkg-config --cflags --libs cairo fontconfig x11)

export KELVO_HEADLESS=1 KELVO_SCREEN_PNG=$scratch/screen.png KELVO_REGISTRY_DIR=$scratch/registry
python3 - "$shell" "$scratch/empty" "$runs" <<'PY'
import statistics, subprocess, sys, time
shell, empty, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
def once(command):
    start = time.perf_counter()
    subprocess.run([command], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start
once(shell); once(empty)  # warm the page cache
pairs = [(once(shell), once(empty)) for _ in range(runs)]
a = statistics.median(p[0] for p in pairs) * 1000
b = statistics.median(p[1] for p in pairs) * 1000
ratio = statistics.median(p[0] / p[1] for p in pairs)
print(f"shell to PNG {a:.1f} ms, empty program {b:.1f} ms, ratio {ratio:.2f} (median of {runs} pairs)")
PY
